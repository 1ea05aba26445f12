// The host tests that walk the real export put a small driver in front of the app on its root
// page: it signs the seeded user in, presses what a user would press and posts what it sees to a
// loopback server of the test. This module holds what every such driver shares.
import { cpSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { SEEDED_USER } from './backend';
import { REPO_ROOT } from './host';
import { BACKEND_URL } from './ports';

export interface DriverSettings {
  api: string;
  report: string;
  phone: string;
  password: string;
}

/** Page script text defining S (the settings), report, sleep, until, byTestId and signIn. */
export function driverPrelude(settings: DriverSettings): string {
  return `
  var S = ${JSON.stringify(settings)};
  function report(body) {
    return fetch(S.report, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify(body) })
      .catch(function () {});
  }
  function sleep(ms) { return new Promise(function (done) { setTimeout(done, ms); }); }
  // Resolves with the first truthy value of test(); fails naming what was awaited after ms.
  function until(what, test, ms) {
    return new Promise(function (done, fail) {
      var end = Date.now() + ms;
      (function tick() {
        var value = null;
        try { value = test(); } catch (e) {}
        if (value) return done(value);
        if (Date.now() > end) return fail(new Error('no ' + what + ' in ' + ms + ' ms'));
        setTimeout(tick, 150);
      })();
    });
  }
  function byTestId(id) { return document.querySelector('[data-testid="' + id + '"]'); }
  // Signs the seeded user in through the API, stores the tokens as the app does and opens next.
  function signIn(next, onError) {
    fetch(S.api + '/auth/token/', { method: 'POST', headers: { 'content-type': 'application/json' },
      body: JSON.stringify({ phone: S.phone, password: S.password }) })
      .then(function (r) { return r.json(); })
      .then(function (t) {
        localStorage.setItem('quorvane.access', t.access);
        localStorage.setItem('quorvane.refresh', t.refresh);
        localStorage.setItem('quorvane.user', JSON.stringify(t.user));
        location.replace(next);
      }, onError);
  }
`;
}

/** The prelude for a driver that signs the seeded user in to the sample backend and reports to `reportPort`. */
export function seededDriverPrelude(reportPort: number): string {
  return driverPrelude({
    api: `${BACKEND_URL}/api`,
    report: `http://127.0.0.1:${reportPort}/`,
    phone: SEEDED_USER.phone,
    password: SEEDED_USER.password,
  });
}

/** Copies the web export to site with the driver script at the start of its root page. */
export function buildDriverSite(site: string, driverScript: string): void {
  rmSync(site, { recursive: true, force: true });
  mkdirSync(site, { recursive: true });
  cpSync(join(REPO_ROOT, 'web', 'dist'), site, { recursive: true });
  const index = join(site, 'index.html');
  writeFileSync(index, readFileSync(index, 'utf8').replace('<head>', `<head>${driverScript}`));
}
