# Warnings on for our own targets; call wz_warnings(target) after add_*.
function(wz_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                         -Wnon-virtual-dtor -Wold-style-cast -Wcast-align)
endfunction()
