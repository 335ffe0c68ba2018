# Writes the web site's own files beside orb.js and orb.wasm (run by site/CMakeLists.txt after
# each link): index.html naming orb.js and orb.wasm at their versions (the start of their
# SHA-256), so that a browser may keep them for long and never mixes two builds;
# service-worker.js with the list of the site's files (all of them) and a version made of
# their contents; and a gzip and a brotli copy beside each text file (index.html.gz, index.html.br, ...), which a
# server sends to a browser that takes them (scripts/serve-web.sh, or the README's lines for
# nginx and Apache).
#   cmake -DSITE=<build-web/site> -DPAGE=<platform/web> -DGZIP=<gzip> -DBROTLI=<brotli> -P ...
foreach(var SITE PAGE GZIP BROTLI)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "write_site.cmake: ${var} not given")
  endif()
endforeach()

function(version_of file out)
  file(SHA256 ${SITE}/${file} hash)
  string(SUBSTRING ${hash} 0 16 hash)
  set(${out} ${hash} PARENT_SCOPE)
endfunction()

version_of(orb.js js_version)
version_of(orb.wasm wasm_version)
file(READ ${PAGE}/index.html page)
foreach(file js wasm)
  string(FIND "${page}" "\"orb.${file}\"" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "platform/web/index.html names no \"orb.${file}\" to version")
  endif()
  string(REPLACE "\"orb.${file}\"" "\"orb.${file}?v=${${file}_version}\"" page "${page}")
endforeach()
file(WRITE ${SITE}/index.html "${page}")
file(COPY_FILE ${PAGE}/orb.webmanifest ${SITE}/orb.webmanifest ONLY_IF_DIFFERENT)

# Every file of the site but the worker and the compressed copies: what the page loads, also
# what another part of the build put here before this runs. The page itself is kept as the
# folder's address, orb.js and orb.wasm at the versions index.html names.
file(GLOB files LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
list(FILTER files EXCLUDE REGEX "(\\.gz|\\.br|^service-worker\\.js)$")
list(SORT files)
set(kept "")
set(hashes "")
foreach(file ${files})
  if(file STREQUAL "index.html")
    list(APPEND kept ./)
  elseif(file STREQUAL "orb.js")
    list(APPEND kept ${file}?v=${js_version})
  elseif(file STREQUAL "orb.wasm")
    list(APPEND kept ${file}?v=${wasm_version})
  else()
    list(APPEND kept ${file})
  endif()
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes "${file} ${hash}\n")
endforeach()
file(SHA256 ${PAGE}/service_worker.js hash)
string(APPEND hashes ${hash})
string(SHA256 ORB_SITE_VERSION "${hashes}")
string(SUBSTRING ${ORB_SITE_VERSION} 0 16 ORB_SITE_VERSION)
list(TRANSFORM kept PREPEND "'")
list(TRANSFORM kept APPEND "'")
list(JOIN kept ", " ORB_SITE_FILES)
configure_file(${PAGE}/service_worker.js ${SITE}/service-worker.js @ONLY)

# The text files (images and the like are compressed already).
set(compressible ${files} service-worker.js)
list(FILTER compressible INCLUDE REGEX "\\.(html|js|wasm|webmanifest|json|css|svg|txt)$")
foreach(file ${compressible})
  execute_process(COMMAND ${GZIP} -9 -n -k -f ${SITE}/${file} RESULT_VARIABLE failed)
  if(NOT failed)
    execute_process(COMMAND ${BROTLI} -f -q 11 -o ${SITE}/${file}.br ${SITE}/${file}
                    RESULT_VARIABLE failed)
  endif()
  if(failed)
    message(FATAL_ERROR "could not compress ${SITE}/${file}")
  endif()
endforeach()
