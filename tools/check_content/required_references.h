#pragma once
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace check_content {

// What the game looks up by name or type once a template has come to life, looked up in the
// template as built for the check (overrides applied, references resolved): each fault it would log
// at run time is a message naming the file.
class RequiredReferences {
  public:
    // A scene that loads levels needs the follow-camera rig and the camera that follows the player; a
    // level needs its player's spawn point, a route for each patroller, the exit's centre, a gate for
    // an objective to open, and for each lock its door leaves and a key of its name.
    static std::vector<std::string> Faults(const engine::Template& t,
                                           const std::vector<engine::GameObject*>& roots);
    // The template every screen opens under must exist and carry a canvas.
    static std::vector<std::string> ScreenRootFaults();
};

}  // namespace check_content
