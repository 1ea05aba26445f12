// Loopback ports of the static export server and the sample backend. The defaults are what
// ./test.sh builds against; E2E_APP_PORT and E2E_BACKEND_PORT let two checkouts test side by
// side (the export must then be built with EXPO_PUBLIC_API_URL pointing at the same backend).
export const APP_PORT = Number(process.env.E2E_APP_PORT ?? 8081);
export const BACKEND_PORT = Number(process.env.E2E_BACKEND_PORT ?? 8787);
export const APP_URL = `http://127.0.0.1:${APP_PORT}`;
export const BACKEND_URL = `http://127.0.0.1:${BACKEND_PORT}`;

// A fixed helper port moved by the same distance as the backend's, so side-by-side runs
// never share one.
export function shiftedPort(base: number): number {
  return base + (BACKEND_PORT - 8787);
}

// The stand-in for the platform's media host that the English lessons name. The export must
// be built with EXPO_PUBLIC_FOREIGN_MEDIA_URL set to MEDIA_URL.
export const MEDIA_PORT = Number(process.env.E2E_MEDIA_PORT ?? shiftedPort(8790));
export const MEDIA_URL = `http://127.0.0.1:${MEDIA_PORT}`;
