#pragma once

#include "tools/playtest/walker.h"

namespace playtest {

/// Saves a picture of each step that the walker plays, from the middle of the work, and one of each finale.
class Photographer {
public:
    /// With `every` above 0, it saves a picture that often instead, in seconds.
    Photographer(Session& session, Walker& walker, std::filesystem::path folder, double every);
    /// Saves the picture of the step that is still going on.
    void finish();

private:
    void watch();
    void save(const std::string& label, const DrawList& quads);

    Session& session_;
    Walker& walker_;
    std::filesystem::path folder_;
    double every_;
    Stage stage_;
    double nextLook_ = 0;
    std::vector<DrawList> looks_;
    std::vector<size_t> working_;  // those of the looks in which a tool was at work
    int saved_ = 0;
};

}  // namespace playtest
