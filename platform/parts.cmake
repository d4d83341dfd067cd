# The platform's parts, lowest first, each with the parts it may use: its library links
# those, and layers.cmake holds its includes to them. Read by CMakeLists.txt and layers.cmake.
#
#   part      may use
set(PLATFORM_PARTS
    "runtime  sound"
    "sound    runtime"
    "render   runtime"
    "storage  runtime"
    "net      runtime"
    "movie    runtime net"
    "services runtime"
    "host     runtime sound render storage net movie services"
    "sdl      runtime sound render services host")
