import { expect, test, type Locator, type Page } from '@playwright/test';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

import { addFault, clearFaults, resetBackend } from '../support/backend';
import { PERSIAN, signInContext } from '../support/courses';

// Every kind of lesson the platform serves, in the browser: H.264/AAC MP4, HLS (the
// engine's own support here), MP3 and M4A through the audio bar; the silence rule for a
// lesson that never starts or stalls; and the control bar's own glyphs.
const KIT = '/session/605?courseId=6';
const LESSON = '/media/videos/intro-360.mp4';
const RES = { video: 6051, audio: 6053, hls: 6057, m4a: 6059 };
const FAILED = 'پخش ویدیو ممکن نشد. اتصال اینترنت را بررسی کنید.';

test.use({ ...PERSIAN, viewport: { width: 1100, height: 900 } });

test.beforeEach(async ({ context }) => {
  await resetBackend();
  await signInContext(context);
});

test.afterEach(async () => {
  await clearFaults();
});

const timeOf = (video: Locator) => video.evaluate((el: HTMLVideoElement) => el.currentTime);

async function startSessionVideo(page: Page) {
  const player = page.getByTestId('session-video');
  await player.getByRole('button', { name: 'پخش ویدیو' }).click();
  return player.locator('video');
}

test('an HLS lesson, an MP3 and an M4A play', async ({ page }) => {
  await page.goto(KIT);
  await page.getByTestId(`resource-chip-${RES.hls}`).click();
  const video = await startSessionVideo(page);
  await expect(video).toHaveAttribute('src', /\/media\/hls\/intro\/index\.m3u8$/);
  await expect.poll(() => timeOf(video), { timeout: 15_000 }).toBeGreaterThan(1);

  for (const id of [RES.audio, RES.m4a]) {
    await page.getByTestId(`resource-chip-${id}`).click();
    await page.getByTestId('audio-card').click();
    const audio = page.getByTestId('audio-player');
    await expect(audio).toHaveAttribute('src', id === RES.m4a ? /lesson\.m4a$/ : /lesson\.mp3$/);
    await expect.poll(() => audio.evaluate((el: HTMLAudioElement) => el.currentTime), { timeout: 10_000 }).toBeGreaterThan(1);
    await page.getByTestId('audio-bar-close').click();
  }
});

for (const engine of ['the stream player', "the engine's own HLS"]) {
  test(`a streamed lesson opened and not played fetches no segment; played, it fetches them (${engine})`, async ({ page }) => {
    const streamPlayer = engine === 'the stream player';
    // As in the desktop host: this engine is told it plays no HLS itself.
    if (streamPlayer) {
      await page.addInitScript(() => {
        const own = HTMLMediaElement.prototype.canPlayType;
        HTMLMediaElement.prototype.canPlayType = function (type: string) {
          return /mpegurl/i.test(type) ? '' : own.call(this, type);
        };
      });
    }
    const asked: string[] = [];
    page.on('request', (request) => asked.push(new URL(request.url()).pathname));
    const playlists = () => asked.filter((path) => path.endsWith('/media/hls/intro/index.m3u8')).length;
    const segments = () => asked.filter((path) => /\/media\/hls\/intro\/segment-\d+\.ts$/.test(path)).length;

    await page.goto(KIT);
    await page.getByTestId(`resource-chip-${RES.hls}`).click();
    const video = page.getByTestId('session-video').locator('video');
    await expect(video).toHaveAttribute('src', streamPlayer ? /^blob:/ : /index\.m3u8$/);
    // The stream player reads its playlist; the engine's own waits for the play.
    if (streamPlayer) await expect.poll(playlists).toBeGreaterThan(0);
    await page.waitForTimeout(1_000);
    expect(segments()).toBe(0);

    await startSessionVideo(page);
    await expect.poll(() => timeOf(video), { timeout: 15_000 }).toBeGreaterThan(1);
    expect(segments()).toBeGreaterThan(0);
  });
}

test('a lesson whose server dies half-way says so with a retry, and the retry plays once it is back', async ({ page }) => {
  await addFault({ method: 'GET', path: LESSON, cutAfterBytes: 14_000 });
  await page.goto(KIT);
  const video = await startSessionVideo(page);
  const started = Date.now();
  await expect(page.getByText(FAILED)).toBeVisible({ timeout: 20_000 });
  expect(Date.now() - started).toBeLessThan(20_000);
  // Stopped, not left claiming to play.
  expect(await video.evaluate((el: HTMLVideoElement) => el.paused)).toBe(true);

  await clearFaults();
  await page.getByRole('button', { name: 'تلاش مجدد' }).click();
  await expect(page.getByText(FAILED)).toHaveCount(0);
  const again = page.getByTestId('session-video').locator('video');
  await expect.poll(() => timeOf(again), { timeout: 10_000 }).toBeGreaterThan(1);
});

test('the course page video that goes silent after its headers shows the error text', async ({ page }) => {
  await addFault({ method: 'GET', path: '/media/videos/*', stallAfterBytes: 0 });
  await page.goto('/course/1?type=online');
  const frame = page.getByTestId('intro-video');
  await frame.getByRole('button', { name: 'پخش ویدیو' }).click();
  await expect(page.getByText(FAILED)).toBeVisible({ timeout: 20_000 });
  await expect(page.getByRole('button', { name: 'تلاش مجدد' })).toBeVisible();
});

test('a file no decoder reads shows the error text at once', async ({ page }) => {
  await addFault({ method: 'GET', path: LESSON, status: 200, body: 'this is not a video '.repeat(200) });
  await page.goto(KIT);
  await startSessionVideo(page);
  await expect(page.getByText(FAILED)).toBeVisible({ timeout: 10_000 });
});

test('a slow but steady stream is no error', async ({ page }) => {
  test.setTimeout(60_000);
  // The lesson takes longer than the silence limit to arrive, its first part alone about
  // ten seconds (the engine says nothing before its first block is in).
  await addFault({ method: 'GET', path: LESSON, bytesPerSecond: 3_000 });
  await page.goto(KIT);
  const video = await startSessionVideo(page);
  await page.waitForTimeout(20_000);
  await expect(page.getByText(FAILED)).toHaveCount(0);
  expect(await timeOf(video)).toBeGreaterThan(1);
});

test.describe('an M4A lesson whose stream falls silent at its start', () => {
  const M4A = '/media/audio/lesson.m4a';
  const STALLED = 'پخش صدا متوقف شد. اتصال اینترنت را بررسی کنید.';
  const audioTime = (page: Page) => page.getByTestId('audio-player').evaluate((el: HTMLAudioElement) => el.currentTime);

  async function startM4a(page: Page) {
    await page.goto(KIT);
    await page.getByTestId(`resource-chip-${RES.m4a}`).click();
    await page.getByTestId('audio-card').click();
    // Marks the element, so a restart on a new one shows.
    await page.getByTestId('audio-player').evaluate((el) => el.setAttribute('data-first', 'yes'));
  }

  test('is loaded again in place and plays, with no message', async ({ page }) => {
    test.setTimeout(90_000);
    await addFault({ method: 'GET', path: M4A, stallAfterBytes: 0, times: 1 });
    await startM4a(page);
    await expect.poll(() => audioTime(page), { timeout: 45_000 }).toBeGreaterThan(1);
    await expect(page.getByTestId('audio-player')).toHaveAttribute('data-first', 'yes');
    await expect(page.getByTestId('audio-bar-stalled')).toHaveCount(0);
    await expect(page.getByTestId('audio-bar').getByRole('button', { name: 'توقف' })).toBeVisible();
  });

  test('says so when the restart falls silent too, and plays once the stream is back', async ({ page }) => {
    test.setTimeout(120_000);
    await addFault({ method: 'GET', path: M4A, stallAfterBytes: 0 });
    await startM4a(page);
    const bar = page.getByTestId('audio-bar');
    await expect(bar.getByRole('alert')).toHaveText(STALLED, { timeout: 60_000 });
    await expect(bar.getByRole('button', { name: 'پخش', exact: true })).toBeVisible();

    await clearFaults();
    await bar.getByRole('button', { name: 'پخش', exact: true }).click();
    await expect(page.getByTestId('audio-bar-stalled')).toHaveCount(0);
    await expect.poll(() => audioTime(page), { timeout: 20_000 }).toBeGreaterThan(1);
  });
});

test('an audio lesson stopped by a media error plays on from where it stopped', async ({ page }) => {
  // The lesson's data turn to noise a little over two seconds in: the decoder fails there.
  const file = '**/media/audio/lesson.m4a';
  const broken = readFileSync(join(__dirname, '..', '..', 'backend', 'media', 'audio', 'lesson.m4a'));
  for (let at = 12_000; at < broken.length; at++) broken[at] = (at * 7919) % 251;
  await page.route(file, (route) =>
    route.fulfill({ status: 200, contentType: 'audio/mp4', body: broken, headers: { 'access-control-allow-origin': '*' } }),
  );
  await page.goto(KIT);
  await page.getByTestId(`resource-chip-${RES.m4a}`).click();
  await page.getByTestId('audio-card').click();
  const bar = page.getByTestId('audio-bar');
  const play = bar.getByRole('button', { name: 'پخش', exact: true });
  await expect(play).toBeVisible({ timeout: 15_000 });
  const audio = page.getByTestId('audio-player');
  const stopped = await audio.evaluate((el: HTMLAudioElement) => (el.error ? el.currentTime : -1));
  expect(stopped).toBeGreaterThan(1);

  await page.unroute(file);
  await play.click();
  await expect.poll(() => audio.evaluate((el: HTMLAudioElement) => el.currentTime), { timeout: 10_000 }).toBeGreaterThan(stopped + 0.5);
  // Nothing before the bar's last position (at most one 500 ms report behind) was played again.
  expect(await audio.evaluate((el: HTMLAudioElement) => el.played.start(0))).toBeGreaterThan(stopped - 0.6);
});

test('the control bar draws its sound and full-screen glyphs from the shipped font', async ({ page }) => {
  await page.goto(KIT);
  const player = page.getByTestId('session-video');
  await player.getByRole('button', { name: 'پخش ویدیو' }).click();
  const bar = player.getByTestId('video-controls');
  await bar.getByRole('button', { name: 'توقف ویدیو' }).click();
  await page.evaluate(() => document.fonts.ready);
  for (const name of ['بیصدا کردن', 'تمام صفحه']) {
    const button = bar.getByRole('button', { name });
    const drawn = await button.screenshot();
    // The same button with a character no font holds: the empty box a missing glyph draws.
    const glyph = await button.evaluate((el) => {
      const text = el.textContent;
      el.textContent = '\uE000';
      return text;
    });
    const empty = await button.screenshot();
    await button.evaluate((el, text) => {
      el.textContent = text;
    }, glyph);
    expect(drawn.equals(empty), `"${glyph}" is drawn as an empty box`).toBe(false);
  }
});
