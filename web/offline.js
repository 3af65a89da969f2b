// Registers the service worker that keeps Lexamo's files for starts
// without a network (service-worker.js). Pages opened from a file, or by a
// browser without service workers, simply run without the offline copy.
"use strict";

if ("serviceWorker" in navigator && window.isSecureContext) {
  navigator.serviceWorker.register("service-worker.js", { scope: "./" }).catch((error) => {
    console.warn("Lexamo: kein Offline-Betrieb möglich:", error);
  });
}
