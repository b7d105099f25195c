namespace vallum {}
