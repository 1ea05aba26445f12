import { defineConfig } from '@playwright/test';

import { APP_PORT, APP_URL, BACKEND_PORT, BACKEND_URL } from './support/ports';

export { APP_URL, BACKEND_URL };

// Chromium comes from Debian; keep it off every network but loopback.
const chromiumArgs = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
  '--autoplay-policy=no-user-gesture-required',
  // WebGL (the 3D model) through the software renderer, since the GPU is off.
  '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader',
];

export default defineConfig({
  timeout: 30_000,
  fullyParallel: false,
  workers: 1,
  // One retry on CI absorbs a stalled media decoder or a slow start; a real fault fails twice.
  retries: process.env.CI ? 1 : 0,
  reporter: [['list']],
  use: {
    baseURL: APP_URL,
    headless: true,
    launchOptions: {
      executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium',
      args: chromiumArgs,
    },
  },
  projects: [
    // Browser tests against the static export and the sample backend.
    { name: 'web', testDir: './web' },
    // Tests that start the real desktop host under Xvfb; they drive no browser of their own.
    { name: 'host', testDir: './host', timeout: 60_000 },
    // The host's lessons with every core kept busy: run alone (`--project host-load`).
    { name: 'host-load', testDir: './host-load', timeout: 60_000, retries: 0 },
  ],
  webServer: [
    {
      command: 'node support/static-server.mjs ../web/dist',
      url: `${APP_URL}/index.html`,
      reuseExistingServer: !process.env.CI,
      env: { PORT: String(APP_PORT) },
    },
    {
      command: 'npm --prefix ../backend start',
      url: `${BACKEND_URL}/__test__/health`,
      reuseExistingServer: !process.env.CI,
      env: { PORT: String(BACKEND_PORT) },
    },
  ],
});
