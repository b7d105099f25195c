# Victories, defeats and rewards: short pieces in D, the key of most of the music.

glockenspiel=9 harp=46 timpani=47 strings=48 choir=52 trumpet=56 trombone=57 horn=60 brass=61 english_horn=69 taiko=116
cymbal="^C,16"

play 0 0 $trumpet "A2 AA d3 A d2 e2 ^f12"
play 0 -3 $horn "[D^F]2 [D^F][D^F] [DA]4 [DG]2 [EA]2 [D^FA]12"
play 0 -2 $timpani "D,4 D,4 G,,2 A,,2 D,12"
play 1.2 -11 drums "$cymbal"
save ui/win_wave -2 3.2

play 0 0 $trumpet "DDD A3 AAA d3 d3 f3 e3 g3 [^fa]14"
play 0 -2 $brass "z3 [D,A,D]3 z3 [D,A,^F]3 [_B,,F,D]6 [C,G,E]6 [D,A,^F]14"
play 1.2 -6 $choir "[_B,DF]6 [CEG]6 [D^FA]14"
play 0 -1 $timpani "A,,3 D,3 A,,3 D,3 _B,,6 C,2 C,C,C,C, D,14"
play 2.4 -9 drums "$cymbal"
save ui/win_invasion -2 4.6

play 0 0 $horn "A4 G4 F3 _E3 D12"
play 0 -4 $strings "[D,A,F]4 [G,,G,_B,]4 [_E,,_E,_B,]6 [D,,D,A,]12"
play 0 -4 $timpani "D,8 z6 D,,12"
save ui/lose_wave -5 3.3

play 0 0 $english_horn "d5 c2 _B4 A4 G3 _E3 D13"
play 0 -3 $trombone "[D,F,]7 [G,,D,]8 [C,G,]6 [D,,A,,]13"
play 0 -5 $choir "[A,F]7 [_B,G]8 [C_E]6 [A,D]13"
play 0 -2 $taiko "C,7 C,8 C,6 G,,12"
save ui/lose_invasion -4 4.2

play 0 0 $horn "[D,D]4 [A,A]7 [D,D] [A,A]2 [Dd]11"
play 0 -5 $trombone "D,4 D,7 D, D,2 [D,A,]11"
play 0 0 $taiko "C,4 C,4 G,2 G, G, C,2 C,10"
save ui/start_invasion -2 3.1

play 0 0 $harp "D/ ^F/ A/ d/ ^f/ a/ d'10"
play 0.3 -2 $trumpet "[Ad] [Ad] [d^f]7"
play 0.3 -7 $glockenspiel "a d' ^f'10"
save ui/level_up -4 1.8

play 0 -2 $harp "C/ E/ G/ c/ e/ g/ c'/ e'/ [da^f']12"
play 0 -3 $choir "[CEG]4 [D^FA]13"
play 0.4 0 $horn "[A,D]2 [DA]2 [^Fd]9"
play 0.4 -4 $timpani "D,4 D,10"
play 0.8 -10 $glockenspiel "d' a d' ^f'8"
save ui/character_unlock -4 2.6

play 0 0 $glockenspiel "d ^f a d' a d' ^f'10"
play 0 -1 $harp "[D^F] A d [G,Bg]3 [Dd^fa]10"
play 0.6 -8 drums "^F,/ ^F,/ ^F,/ ^F,/ ^F,4"
save ui/roulette_prize -4 1.8
