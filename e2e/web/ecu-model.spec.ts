// The 3D model's cost: how many frames it draws, and what it keeps after it is replaced.
import { expect, test, type Page } from '@playwright/test';

import { resetBackend } from '../support/backend';
import { PERSIAN, signInContext } from '../support/courses';
import { model, modelDrawn } from '../support/ecu-model';
import { patientStep, runPageClock } from '../support/patience';
import { changedPixels, elementPicture } from '../support/pixels';

test.use({ ...PERSIAN, viewport: { width: 480, height: 900 } });

type Probe = { frames: number; contexts: WeakRef<object>[] };

test.beforeEach(async ({ page }) => {
  await resetBackend();
  // Counts drawn frames (a render clears the canvas once) and keeps a weak reference to
  // every WebGL context the page makes.
  await page.addInitScript(() => {
    const probe: Probe = { frames: 0, contexts: [] };
    (window as unknown as { __probe: Probe }).__probe = probe;
    for (const context of [WebGLRenderingContext, WebGL2RenderingContext]) {
      const clear = context.prototype.clear;
      context.prototype.clear = function (this: WebGLRenderingContext, mask: number) {
        probe.frames += 1;
        return clear.call(this, mask);
      };
    }
    const seen = new WeakSet<object>();
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (this: HTMLCanvasElement, ...args: unknown[]) {
      const made = (getContext as (...a: unknown[]) => unknown).apply(this, args);
      if (made && typeof args[0] === 'string' && args[0].startsWith('webgl') && !seen.has(made)) {
        seen.add(made);
        probe.contexts.push(new WeakRef(made));
      }
      return made;
    } as typeof getContext;
  });
});

const frames = (page: Page) => page.evaluate(() => (window as unknown as { __probe: Probe }).__probe.frames);

/** Model frames drawn while the page's clock (installed by the test) runs `ms` further. */
async function framesOver(page: Page, ms: number) {
  const before = await frames(page);
  await runPageClock(page, ms);
  return (await frames(page)) - before;
}

async function setHidden(page: Page, hidden: boolean) {
  await page.evaluate((state) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => state });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden ? 'hidden' : 'visible');
}

/** Scrolls the model's nearest scrolling ancestor to its top, where the model is below the fold. */
async function scrollToTop(page: Page) {
  await model(page).evaluate((element) => {
    for (let node = element.parentElement; node; node = node.parentElement) {
      const { overflowY } = getComputedStyle(node);
      if ((overflowY === 'auto' || overflowY === 'scroll') && node.scrollHeight > node.clientHeight) {
        node.scrollTop = 0;
        return;
      }
    }
    throw new Error('no scrolling ancestor');
  });
}

test('the turning model draws a frame per pixel of motion, none hidden or out of view, and the display rate while dragged', async ({ page }) => {
  // Frame times come from a fake clock whose display frames come every 16 ms, so frames are
  // counted against exact time whatever the machine's load.
  await page.clock.install();
  // Short enough that the model sits below the fold until scrolled to.
  await page.setViewportSize({ width: 480, height: 420 });
  await page.goto('/');
  await modelDrawn(page);
  await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1000);

  // Turning alone on this 188-pixel-high canvas: a frame about every 50 ms, where the
  // display offers one every 16 ms (about 310 in five seconds).
  const turning = await framesOver(page, 5000);
  expect(turning).toBeGreaterThan(70);
  expect(turning).toBeLessThan(140);

  await setHidden(page, true);
  await framesOver(page, 100);
  expect(await framesOver(page, 1500)).toBe(0);
  await setHidden(page, false);
  expect(await framesOver(page, 100)).toBeGreaterThan(0);

  const beforeAway = await elementPicture(page, model(page));
  await scrollToTop(page);
  await expect(model(page)).not.toBeInViewport();
  // The canvas re-measures itself after a scroll (and may draw once for that).
  await framesOver(page, 300);
  expect(await framesOver(page, 2000)).toBe(0);
  await model(page).scrollIntoViewIfNeeded();
  await expect(model(page)).toBeInViewport();
  expect(await framesOver(page, 100)).toBeGreaterThan(0);
  // It comes back where the time says, not where it was left.
  expect(changedPixels(beforeAway, await elementPicture(page, model(page)))).toBeGreaterThan(1000);

  // A drag moves the camera on every display frame, and so does its damping after the release.
  const at = (await model(page).boundingBox())!;
  await page.mouse.move(at.x + at.width / 2, at.y + at.height / 2);
  const before = await frames(page);
  await patientStep('a drag over 20 display frames', 30_000, async () => {
    await page.mouse.down();
    for (let step = 1; step <= 20; step += 1) {
      await page.mouse.move(at.x + at.width / 2 + step * 6, at.y + at.height / 2);
      await page.clock.runFor(16);
    }
    await page.mouse.up();
  });
  expect((await frames(page)) - before).toBeGreaterThanOrEqual(18);
  expect(await framesOver(page, 160)).toBeGreaterThanOrEqual(9);
  // Settled, it goes back to a frame per pixel of turn.
  await framesOver(page, 3000);
  expect(await framesOver(page, 2000)).toBeLessThan(60);
});

test('a home reloaded eight times by coming back to the app draws its model again on the context it had', async ({ page, context }) => {
  await signInContext(context);
  await page.goto('/');
  await modelDrawn(page);
  const contextCounts = () => page.evaluate(() => {
    const { contexts } = (window as unknown as { __probe: Probe }).__probe;
    return { made: contexts.length, reachable: contexts.filter((ref) => ref.deref()).length };
  });

  for (let round = 1; round <= 8; round += 1) {
    await patientStep(`coming back ${round} of 8 reloads the home`, 30_000, async () => {
      const shown = await model(page).elementHandle();
      const checked = page.waitForResponse((response) => response.url().includes('/api/auth/profile/'));
      await setHidden(page, true);
      await setHidden(page, false);
      await checked;
      // The fresh user record reloads the home, which mounts the model anew.
      await expect.poll(() => shown!.evaluate((element) => !element.isConnected), { timeout: 20_000 }).toBe(true);
    });
    await modelDrawn(page);
  }

  // One context tells whether WebGL works at all; the model draws on one more, whatever
  // the number of mounts.
  expect((await contextCounts()).made).toBeLessThanOrEqual(2);
  await page.requestGC();
  expect((await contextCounts()).reachable).toBeLessThanOrEqual(2);
  await modelDrawn(page);
});
