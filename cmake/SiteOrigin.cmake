# Checks ZANDRIVEL_SITE_ORIGIN, the one HTTPS origin the application downloads from and links to: "https://",
# a host name and an optional port, no path. The program builds its URLs from it unchecked, so a value that
# would not make a valid URL has to stop the build here. Also runs on its own:
#   cmake -DZANDRIVEL_SITE_ORIGIN=https://host.example -P cmake/SiteOrigin.cmake
set(_zandrivel_label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
set(_zandrivel_origin_valid FALSE)
if(ZANDRIVEL_SITE_ORIGIN MATCHES "^https://${_zandrivel_label}(\\.${_zandrivel_label})*(:([0-9]+))?$")
    set(_zandrivel_origin_valid TRUE)
    set(_zandrivel_port "${CMAKE_MATCH_5}")
    if(NOT _zandrivel_port STREQUAL "")
        string(LENGTH "${_zandrivel_port}" _zandrivel_port_length)
        if(_zandrivel_port_length GREATER 5 OR _zandrivel_port LESS 1 OR _zandrivel_port GREATER 65535)
            set(_zandrivel_origin_valid FALSE)
        endif()
    endif()
endif()
if(NOT _zandrivel_origin_valid)
    message(FATAL_ERROR "ZANDRIVEL_SITE_ORIGIN must be an https origin (https://, a host name, an optional "
                        "port 1-65535) without a path, got '${ZANDRIVEL_SITE_ORIGIN}'")
endif()
