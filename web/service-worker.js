// Lexamo's offline copy: on the first visit the worker keeps every file of
// the site (the build fills in the list and the version), and from the next
// start on answers the page's requests from that copy, so that Lexamo starts
// without a network. A page keeps the source it was loaded from: the first
// visit reads everything from the server, and the worker does not take it
// over halfway. A new version of the site installs a new copy beside the old
// one and removes the old one once it has taken over. Nothing else is kept.
"use strict";

const VERSION = "@LEXAMO_SITE_VERSION@";
const CACHE = "lexamo-" + VERSION;
const FILES = [
  /*@LEXAMO_SITE_FILES@*/
];

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" }))))
      .then(() => self.skipWaiting())
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names.filter((name) => name.startsWith("lexamo-") && name !== CACHE).map((name) => caches.delete(name))
        )
      )
  );
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  // A page opened by address (with or without a query or a fragment) is the
  // kept index.html; anything else is looked up as it is asked for.
  const lookup =
    request.mode === "navigate" && new URL(request.url).pathname === new URL("./", self.location).pathname
      ? caches.match("./", { cacheName: CACHE, ignoreSearch: true })
      : caches.match(request, { cacheName: CACHE, ignoreSearch: true });
  event.respondWith(lookup.then((kept) => kept || fetch(request)));
});
