#pragma once

#include "services/AbstractQuarnEngineComponent.h"

namespace vallum {

struct QuarnEngineConfiguration;

/// Sharing and the links out of the game. The three configured addresses open only once it was started.
class QuarnEngineSocial : public AbstractQuarnEngineComponent {
public:
    void Initialize(QuarnEngine* engine, QuarnEngineConfiguration* configuration);

    void ShareAllMedia(const std::string& textTitle, const std::string& textBody) const;
    void RateApp() const;
    void MoreGames() const;
    void FacebookPage() const;
    void WebPage() const;

private:
    Handle<QuarnEngineConfiguration> quarnEngineConfiguration;
};

}  // namespace vallum
