import { expect, test } from '@playwright/test';
import { rmSync } from 'node:fs';
import { join } from 'node:path';

import { attachWindowOnFailure } from '../support/app-host';
import { addFault, clearFaults, resetBackend } from '../support/backend';
import { buildDriverSite, seededDriverPrelude } from '../support/driver-site';
import {
  REPO_ROOT, buildFixtureHost, closeWindow, freshHome, startDisplay, startHost, startReportServer,
  type Display, type HostRun,
} from '../support/host';
import { XWindow, centre, pixel, type Box, type Shot } from '../support/host-input';
import { startMediaHost } from '../support/media-host';
import { BACKEND_PORT, MEDIA_PORT, shiftedPort } from '../support/ports';

// Every kind of lesson in the real host: the web export with one script put in front of
// the app that walks the screens and reports where to press; the test presses there with
// real X input (the web view starts media only on a user's gesture) and reads the pixels.

const PAGE_ORIGIN = 'app://localhost';
const REPORT_PORT = shiftedPort(28893);
const SITE = join(REPO_ROOT, 'build-fixtures', `lesson-media-site-${BACKEND_PORT}`);
const LESSON = '/media/videos/intro-360.mp4';

function driverScript(): string {
  const prelude = seededDriverPrelude(REPORT_PORT);
  return `<script>(function () {${prelude}
  var KIT = '/session/605?courseId=6';
  var COURSE = '/course/1?type=online';
  var FAILED = 'پخش ویدیو ممکن نشد. اتصال اینترنت را بررسی کنید.';
  function $(selector, root) { return (root || document).querySelector(selector); }
  function rect(el) {
    var r = el.getBoundingClientRect();
    return { left: Math.round(r.left), top: Math.round(r.top), right: Math.round(r.right), bottom: Math.round(r.bottom) };
  }
  function button(root, label) { return $('[aria-label="' + label + '"]', root); }
  function chipText(text) {
    return Array.prototype.find.call(document.querySelectorAll('[role="button"]'), function (el) {
      return el.textContent.trim() === text;
    });
  }
  function video(frameId) { return $('[data-testid="' + frameId + '"] video'); }
  function timeOf(el) { return el ? el.currentTime : 0; }
  function hasText(text) { return document.body.innerText.indexOf(text) >= 0; }
  // The stream's requests so far, from the page's own resource timing.
  function streamRequests(pattern) {
    return performance.getEntriesByType('resource').filter(function (entry) {
      return entry.name.indexOf('/media/hls/intro/') >= 0 && pattern.test(entry.name);
    }).length;
  }
  function segments() { return streamRequests(/segment-[0-9]+[.]ts$/); }
  // Shows the overlay's place and waits for the test's press to start the frame's video.
  function pressToPlay(step, frameId, beyond) {
    return until(step + ' overlay', function () { return button(byTestId(frameId), 'پخش ویدیو'); }, 20000)
      .then(function (overlay) {
        overlay.scrollIntoView({ block: 'center' });
        return sleep(400).then(function () { return report({ step: step, press: rect(overlay) }); });
      })
      .then(function () { return until(step + ' playing', function () { return timeOf(video(frameId)) > (beyond || 1); }, 25000); });
  }
  function chip(id) { return until('chip ' + id, function () { return byTestId('resource-chip-' + id); }, 20000)
    .then(function (el) { el.click(); return sleep(300); }); }
  function pressAudioCard(step, id) {
    return chip(id).then(function () {
      var card = byTestId('audio-card');
      card.scrollIntoView({ block: 'center' });
      return sleep(900).then(function () { return report({ step: step, press: rect(card) }); });
    });
  }
  function audioPlays(id) {
    return until('audio ' + id, function () { var a = byTestId('audio-player'); return a && a.currentTime > 1 && a; }, 20000)
      .then(function (audio) {
        var src = audio.getAttribute('src');
        byTestId('audio-bar-close').click();
        return report({ step: 'audio-' + id + '-playing', src: src });
      });
  }
  function playAudio(id) {
    return pressAudioCard('audio-' + id, id).then(function () { return audioPlays(id); });
  }
  // Pressed while its stream says nothing at first: the silence rule loads it again on the same
  // element (the web view plays it without a new gesture), and it plays.
  function restartAudio(id) {
    return pressAudioCard('audio-restart', id).then(function () {
      return until('the stalled start', function () { return hasText('فایل صوتی در حال پخش است'); }, 20000);
    }).then(function () {
      byTestId('audio-player').setAttribute('data-first', 'yes');
      return until('the restarted lesson', function () { var a = byTestId('audio-player'); return a && a.currentTime > 1 && a; }, 60000);
    }).then(function (audio) {
      var stalled = !!byTestId('audio-bar-stalled');
      byTestId('audio-bar-close').click();
      return report({ step: 'audio-restarted', same: audio.getAttribute('data-first') === 'yes', stalled: stalled });
    });
  }
  // Pressed while its stream says nothing: restarted once, then the bar says so and stops; the
  // test then lets the stream go and presses the same card again.
  function stallAudio(id) {
    return pressAudioCard('audio-stall', id).then(function () {
      return until('the stalled start', function () { return hasText('فایل صوتی در حال پخش است'); }, 20000);
    }).then(function () {
      var from = Date.now();
      return until('the stall message', function () { return byTestId('audio-bar-stalled'); }, 60000).then(function (message) {
        return report({ step: 'audio-stalled', after: Date.now() - from, message: message.textContent.trim(),
          stopped: hasText('برای شروع پخش لمس کنید'), press: rect(byTestId('audio-card')) });
      });
    });
  }
  // The course page's section tabs, after the video's error row has grown the card above them:
  // shows the inline syllabus tab for the test to press, then reports where the section stands.
  function chooseSyllabus() {
    var tab = byTestId('course-tabs-syllabus');
    tab.scrollIntoView({ block: 'center' });
    return sleep(400).then(function () { return report({ step: 'tabs', press: rect(tab) }); }).then(function () {
      var last = null;
      return until('the page at rest on the syllabus', function () {
        var chosen = byTestId('course-tabs-floating-syllabus');
        var top = byTestId('section-syllabus').getBoundingClientRect().top;
        var still = top === last;
        last = top;
        return still && chosen && chosen.getAttribute('aria-selected') === 'true';
      }, 20000);
    }).then(function () {
      return report({ step: 'tabs-landed', top: rect(byTestId('section-syllabus')).top,
        tabsBottom: rect(byTestId('course-tabs-floating')).bottom });
    });
  }
  function fail(stage) {
    return function (error) {
      report({ step: 'failed', stage: stage, error: String(error && error.message || error), at: location.href,
        text: document.body ? document.body.innerText.slice(0, 300) : '' });
    };
  }

  var stage = localStorage.getItem('fixture-stage');
  // Outside Iran the app is the English section: its lesson video is all there is to see.
  if (Intl.DateTimeFormat().resolvedOptions().timeZone !== 'Asia/Tehran') {
    var lesson = '/foreign-session/electrical-foundations__step-001';
    if (location.pathname !== lesson) { location.replace(lesson); return; }
    window.addEventListener('load', function () {
      until('the lesson overlay', function () { return button(document, 'Play video lesson'); }, 20000).then(function (overlay) {
        return sleep(400).then(function () { return report({ step: 'english', press: rect(overlay) }); });
      }).then(function () {
        return until('the lesson playing', function () { return timeOf(video('foreign-video-frame')) > 1; }, 20000);
      }).then(function () {
        return report({ step: 'english-playing', src: video('foreign-video-frame').getAttribute('src') });
      }).catch(fail('english'));
    });
    return;
  }
  if (!stage) {
    localStorage.setItem('fixture-stage', 'online');
    signIn(KIT, fail('sign-in'));
    return;
  }
  var target = { online: KIT, offline: KIT }[stage] || COURSE;
  if (location.pathname + location.search !== target) { location.replace(target); return; }

  window.addEventListener('load', function () {
    if (stage === 'online') {
      pressToPlay('mp4', 'session-video', 0.3).then(function () {
        var el = video('session-video');
        report({ step: 'mp4-playing', frame: rect(el) });
        // Half a second back and one and a half times as fast: how far does it go in two seconds?
        return sleep(1500).then(function () {
          chipText('1.5x').click();
          el.currentTime = 0.2;
          return sleep(300);
        }).then(function () {
          var from = el.currentTime, at = performance.now();
          return sleep(2000).then(function () {
            return report({ step: 'speed', rate: el.playbackRate, ratio: (el.currentTime - from) / ((performance.now() - at) / 1000) });
          });
        });
      }).then(function () {
        var before = timeOf(video('session-video'));
        chipText('720p').click();
        return until('the 720p copy', function () {
          var el = video('session-video');
          return el && /intro-720/.test(el.getAttribute('src') || '') && el.readyState > 0 && el;
        }, 15000).then(function (el) {
          return sleep(500).then(function () { return report({ step: 'quality', before: before, after: el.currentTime }); });
        });
      }).then(function () {
        performance.setResourceTimingBufferSize(2000);
        performance.clearResourceTimings();
        return chip(6057);
      }).then(function () {
        // Opened and not played: the stream player reads its playlist and nothing more.
        return until('the playlist', function () { return streamRequests(/[.]m3u8$/) > 0; }, 20000)
          .then(function () { return sleep(1500); })
          .then(function () { return report({ step: 'hls-unplayed', segments: segments() }); });
      }).then(function () {
        return pressToPlay('hls', 'session-video');
      }).then(function () {
        var el = video('session-video');
        return report({ step: 'hls-playing', attribute: el.getAttribute('src'), segments: segments() });
      }).then(function () { return playAudio(6053); })
        .then(function () { return restartAudio(6059); })
        .then(function () { return stallAudio(6059); })
        .then(function () { return audioPlays(6059); })
        .then(function () { return chip(6051); })
        .then(function () { return pressToPlay('glyphs', 'session-video', 0.2); })
        .then(function () {
          var frame = byTestId('session-video');
          button(frame, 'توقف ویدیو').click();
          var sound = button(frame, 'بیصدا کردن'), full = button(frame, 'تمام صفحه');
          return sleep(500).then(function () {
            return report({ step: 'glyphs', sound: rect(sound), full: rect(full) });
          }).then(function () { return sleep(2500); }).then(function () {
            var texts = [sound.textContent, full.textContent];
            sound.textContent = '\\uE000'; full.textContent = '\\uE000';
            return sleep(500).then(function () { return report({ step: 'empty-boxes' }); })
              .then(function () { return sleep(2500); })
              .then(function () { sound.textContent = texts[0]; full.textContent = texts[1]; });
          });
        }).then(function () {
          var download = byTestId('offline-download');
          download.click();
          return until('the stored copy', function () {
            var block = byTestId('offline-block');
            return block && block.textContent.indexOf('دانلود شده') >= 0;
          }, 20000);
        }).then(function () {
          localStorage.setItem('fixture-stage', 'offline');
          return report({ step: 'stored' });
        }).catch(fail('online'));
    } else if (stage === 'offline') {
      pressToPlay('offline', 'session-video').then(function () {
        var el = video('session-video');
        localStorage.setItem('fixture-stage', 'stall');
        return report({ step: 'offline-playing', src: el.getAttribute('src') });
      }).then(function () {
        // The next page's video loads ahead of any press: the test sets its fault meanwhile.
        return report({ step: 'stall-ready' }).then(function () { return sleep(2000); });
      }).then(function () { location.replace(COURSE); }).catch(fail('offline'));
    } else if (stage === 'stall') {
      var pressed = 0;
      Promise.resolve().then(function () {
        return until('the overlay', function () { return button(byTestId('intro-video'), 'پخش ویدیو'); }, 20000);
      }).then(function (overlay) {
        overlay.scrollIntoView({ block: 'center' });
        return sleep(400).then(function () { return report({ step: 'stall', press: rect(overlay) }); });
      }).then(function () {
        return until('the press', function () { return !button(byTestId('intro-video'), 'پخش ویدیو') || !video('intro-video').paused; }, 20000);
      }).then(function () {
        pressed = Date.now();
        return until('the error text', function () { return hasText(FAILED); }, 30000);
      }).then(function () {
        var el = video('intro-video');
        return report({ step: 'stall-error', after: Date.now() - pressed, paused: !el || el.paused,
          retry: hasText('تلاش مجدد') });
      }).then(function () { return sleep(2500); }).then(function () {
        var retry = Array.prototype.find.call(document.querySelectorAll('[role="button"]'), function (el) {
          return el.textContent.trim() === 'تلاش مجدد';
        });
        retry.click();
        return sleep(3000);
      }).then(function () {
        var el = video('intro-video');
        // Started by the retry; when the web view wants a fresh gesture, the bar's play button takes it.
        var play = el && el.paused ? button(byTestId('intro-video'), 'پخش ویدیو') : null;
        return report({ step: 'retry', press: play ? rect(play) : null });
      }).then(function () {
        return until('the retried video', function () { return timeOf(video('intro-video')) > 1; }, 20000);
      }).then(function () {
        localStorage.setItem('fixture-stage', 'slow');
        return report({ step: 'retry-playing', error: hasText(FAILED) });
      }).then(function () {
        return report({ step: 'slow-ready' }).then(function () { return sleep(2000); });
      }).then(function () { location.reload(); }).catch(fail('stall'));
    } else if (stage === 'slow') {
      Promise.resolve().then(function () {
        return until('the overlay', function () { return button(byTestId('intro-video'), 'پخش ویدیو'); }, 20000);
      }).then(function (overlay) {
        overlay.scrollIntoView({ block: 'center' });
        return sleep(400).then(function () { return report({ step: 'slow', press: rect(overlay) }); });
      }).then(function () { return sleep(20000); }).then(function () {
        localStorage.setItem('fixture-stage', 'silent');
        return report({ step: 'slow-after', error: hasText(FAILED), time: timeOf(video('intro-video')) });
      }).then(function () {
        return report({ step: 'silent-ready' }).then(function () { return sleep(2000); });
      }).then(function () { location.reload(); }).catch(fail('slow'));
    } else if (stage === 'silent' || stage === 'broken') {
      // A server that says nothing after its headers, then a file no decoder reads.
      var pressedAt = 0;
      until('the overlay', function () { return button(byTestId('intro-video'), 'پخش ویدیو'); }, 20000).then(function (overlay) {
        overlay.scrollIntoView({ block: 'center' });
        return sleep(400).then(function () { return report({ step: stage, press: rect(overlay) }); });
      }).then(function () {
        // Pressed: the player started, showing its bar.
        return until('the press', function () { return $('[data-testid="video-controls"]', byTestId('intro-video')); }, 20000);
      }).then(function () {
        pressedAt = Date.now();
        return until('the error text', function () { return hasText(FAILED); }, 30000);
      }).then(function () {
        var last = stage === 'broken';
        localStorage.setItem('fixture-stage', 'broken');
        return report({ step: stage + '-error', after: Date.now() - pressedAt }).then(function () {
          if (last) return chooseSyllabus();
          return report({ step: 'broken-ready' }).then(function () { return sleep(2000); }).then(function () { location.reload(); });
        });
      }).catch(fail(stage));
    }
  });
})();</script>`;
}

function buildSite() {
  buildDriverSite(SITE, driverScript());
}

// Share of the box's pixels that differ between two pictures by more than a little.
function changed(a: Shot, b: Shot, box: Box): number {
  let differ = 0;
  let all = 0;
  for (let y = box.top; y <= box.bottom; y++) {
    for (let x = box.left; x <= box.right; x++) {
      all++;
      const p = pixel(a, x, y);
      const q = pixel(b, x, y);
      if (p.some((channel, i) => Math.abs(channel - q[i]) > 24)) differ++;
    }
  }
  return differ / Math.max(1, all);
}

let display: Display;
let host: HostRun | undefined;
let win: XWindow | undefined;

test.describe.configure({ mode: 'serial' });

test.beforeAll(async () => {
  test.setTimeout(600_000);
  buildSite();
  await resetBackend();
  display = await startDisplay();
});

test.afterAll(async () => {
  await clearFaults().catch(() => {});
  display?.stop();
});

test.afterEach(({}, testInfo) => attachWindowOnFailure(testInfo, win, host));

test('every kind of lesson plays in the host, offline too; a stalled, silent or unreadable one says so, a slow one does not; a course section lands below its tabs', async () => {
  test.setTimeout(600_000);
  const { host: binary, x11Close } = await buildFixtureHost(`lesson-media-${BACKEND_PORT}`, SITE);
  const home = freshHome();
  const server = await startReportServer(REPORT_PORT, PAGE_ORIGIN);
  let count = 0;
  const next = async (step: string, timeoutMs = 60_000) => {
    count += 1;
    const { body } = await server.next(count, timeoutMs);
    expect(body, JSON.stringify(body) + (host?.stderr() ?? '')).toMatchObject({ step });
    return body;
  };
  const press = async (body: { press: Box }) => win!.click(centre(body.press));
  try {
    host = startHost(binary, { ...display.env, ...home, TZ: 'Asia/Tehran' });
    win = await XWindow.find(display.env, 'quorvane', { width: 800, height: 600 });

    // H.264/AAC MP4: the picture moves, 1.5x runs faster, a quality change keeps the place.
    await press(await next('mp4'));
    const playing = await next('mp4-playing');
    const first = await win.shot();
    await new Promise((wake) => setTimeout(wake, 700));
    expect(changed(first, await win.shot(), playing.frame), 'the video frame changes').toBeGreaterThan(0.002);
    const speed = await next('speed');
    expect(speed.rate).toBe(1.5);
    expect(speed.ratio).toBeGreaterThan(1.2);
    expect(speed.ratio).toBeLessThan(1.8);
    const quality = await next('quality');
    expect(quality.after).toBeGreaterThan(quality.before - 0.5);
    expect(quality.before).toBeGreaterThan(1);

    // HLS through the stream player, loaded in its own chunk; no segment until it plays.
    expect((await next('hls-unplayed')).segments).toBe(0);
    await press(await next('hls'));
    const hls = await next('hls-playing');
    expect(hls.segments).toBeGreaterThan(0);
    // The element plays the stream player's media source, not the playlist.
    expect(hls.attribute).toMatch(/^blob:/);

    // MP3 and M4A through the audio bar. The M4A's first request says nothing: it is loaded
    // again in place and plays. Then its stream says nothing at all: restarted once, it stops
    // with the stall message; once the stream is back, pressing its card again plays it.
    await press(await next('audio-6053'));
    expect((await next('audio-6053-playing')).src).toMatch(/lesson\.mp3$/);
    const restartAt = await next('audio-restart');
    await addFault({ method: 'GET', path: '/media/audio/lesson.m4a', stallAfterBytes: 0, times: 1 });
    await press(restartAt);
    expect(await next('audio-restarted', 90_000)).toMatchObject({ same: true, stalled: false });
    await clearFaults();
    const stallAt = await next('audio-stall');
    await addFault({ method: 'GET', path: '/media/audio/lesson.m4a', stallAfterBytes: 0 });
    await press(stallAt);
    const stalledAudio = await next('audio-stalled', 90_000);
    expect(stalledAudio).toMatchObject({ message: 'پخش صدا متوقف شد. اتصال اینترنت را بررسی کنید.', stopped: true });
    // Restarted once on the way: the message comes after two silences, not one.
    expect(stalledAudio.after).toBeGreaterThan(25_000);
    await clearFaults();
    await press(stalledAudio);
    expect((await next('audio-6059-playing')).src).toMatch(/lesson\.m4a$/);

    // The control bar's glyphs, against the empty box a missing glyph draws.
    await press(await next('glyphs'));
    const glyphs = await next('glyphs');
    const drawn = await win.shot();
    await next('empty-boxes');
    const empty = await win.shot();
    for (const box of [glyphs.sound, glyphs.full]) expect(changed(drawn, empty, box)).toBeGreaterThan(0.02);

    // Saved offline; after a restart with the backend gone for the lesson, the copy plays.
    await next('stored');
    await closeWindow(x11Close, display.env, 'quorvane');
    await host.exit;
    await addFault({ method: 'GET', path: '/api/sessions/605/', drop: true });
    await addFault({ method: 'GET', path: '/media/videos/*', drop: true });
    await addFault({ method: 'GET', path: '/media/session-files/*', drop: true });
    host = startHost(binary, { ...display.env, ...home, TZ: 'Asia/Tehran' });
    win = await XWindow.find(display.env, 'quorvane', { width: 800, height: 600 });
    await press(await next('offline'));
    expect((await next('offline-playing')).src).toMatch(/^blob:/);

    // The course page's video: its server dies a third of the way in.
    await next('stall-ready');
    await clearFaults();
    await addFault({ method: 'GET', path: LESSON, cutAfterBytes: 14_000 });
    await press(await next('stall'));
    const stalled = await next('stall-error');
    expect(stalled).toMatchObject({ paused: true, retry: true });
    expect(stalled.after).toBeLessThan(20_000);
    await clearFaults();
    const retry = await next('retry');
    if (retry.press) await press(retry);
    expect((await next('retry-playing')).error).toBe(false);

    // A slow but steady stream is no error.
    await next('slow-ready');
    await addFault({ method: 'GET', path: LESSON, bytesPerSecond: 3_000 });
    await press(await next('slow'));
    const slow = await next('slow-after');
    expect(slow.error).toBe(false);
    expect(slow.time).toBeGreaterThan(1);

    // Silent after the headers, then unreadable: the error text within 20 s either way.
    await next('silent-ready');
    await clearFaults();
    await addFault({ method: 'GET', path: '/media/videos/*', stallAfterBytes: 0 });
    await press(await next('silent'));
    expect((await next('silent-error')).after).toBeLessThan(20_000);
    await next('broken-ready');
    await clearFaults();
    await addFault({ method: 'GET', path: '/media/videos/*', status: 200, body: 'this is not a video '.repeat(200) });
    await press(await next('broken'));
    expect((await next('broken-error')).after).toBeLessThan(20_000);
    await clearFaults();

    // A section chosen on its tab stands just below the floating tabs, heading and all.
    await press(await next('tabs'));
    const landed = await next('tabs-landed');
    expect(landed.top).toBeGreaterThanOrEqual(landed.tabsBottom);
    expect(landed.top - landed.tabsBottom).toBeLessThanOrEqual(30);

    // The English lesson's video (H.264/AAC MP4 from the media host), in a fresh English window.
    await closeWindow(x11Close, display.env, 'quorvane');
    await host.exit;
    const media = await startMediaHost(MEDIA_PORT);
    const english = freshHome();
    try {
      host = startHost(binary, { ...display.env, ...english, TZ: 'Europe/London', LANG: 'en_GB.UTF-8' });
      win = await XWindow.find(display.env, 'quorvane', { width: 800, height: 600 });
      await press(await next('english'));
      expect((await next('english-playing')).src).toMatch(/\/step-001-video-lesson\.mp4$/);
    } finally {
      await closeWindow(x11Close, display.env, 'quorvane').catch(() => {});
      await Promise.race([host.exit, new Promise((wake) => setTimeout(wake, 5_000))]);
      await media.close();
      rmSync(english.HOME, { recursive: true, force: true });
    }
  } finally {
    await clearFaults().catch(() => {});
    if (host && host.child.exitCode === null) {
      await closeWindow(x11Close, display.env, 'quorvane').catch(() => {});
      await Promise.race([host.exit, new Promise((wake) => setTimeout(wake, 5_000))]);
      if (host.child.exitCode === null) host.child.kill();
    }
    await server.close();
    rmSync(home.HOME, { recursive: true, force: true });
  }
});
