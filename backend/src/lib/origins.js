// Origins of the web application: the desktop host's page origins and loopback pages
// (the static export server and dev servers). Used by CORS and by every redirect that
// leads back into the application, so that no return address can point elsewhere.
const HOST_ORIGINS = new Set(['app://localhost', 'http://app.localhost']);
const LOOPBACK_HOSTS = new Set(['127.0.0.1', 'localhost', '[::1]']);

export function isAppOrigin(origin) {
  if (typeof origin !== 'string' || origin === '') return false;
  if (HOST_ORIGINS.has(origin)) return true;
  let url;
  try {
    url = new URL(origin);
  } catch {
    return false;
  }
  return url.protocol === 'http:' && LOOPBACK_HOSTS.has(url.hostname) && url.origin === origin;
}

// True when `address` is an absolute URL whose origin is an application origin.
export function isAppAddress(address) {
  if (typeof address !== 'string') return false;
  let url;
  try {
    url = new URL(address);
  } catch {
    return false;
  }
  if (url.username || url.password) return false;
  // URL gives "null" as the origin of non-special schemes such as app:, so rebuild it.
  const origin = url.protocol === 'app:' ? `app://${url.host}` : url.origin;
  return isAppOrigin(origin);
}

export function isLoopbackHttpUrl(url) {
  return url.protocol === 'http:' && LOOPBACK_HOSTS.has(url.hostname);
}
