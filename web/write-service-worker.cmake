# Writes the service worker into the site folder with the list of the site's files to keep and
# the cache's version: the digest of all of them, so that any change to one is a new cache.
#   cmake -DSOURCE=web/service-worker.js -DSITE=site -DFILES="index.html;..." -P write-service-worker.cmake
set(digests "")
set(GLOMWICK_SITE_FILES "")
foreach(name ${FILES})
  file(SHA256 ${SITE}/${name} digest)
  string(APPEND digests "${digest} ${name}\n")
  string(APPEND GLOMWICK_SITE_FILES "  '${name}',\n")
endforeach()
string(SHA256 all "${digests}")
string(SUBSTRING "${all}" 0 16 GLOMWICK_CACHE_VERSION)
configure_file(${SOURCE} ${SITE}/service-worker.js @ONLY)
