import { expect, test, type Page } from '@playwright/test';
import { resetBackend } from '../support/backend';

// The course page's intro video is drawn by the application's own video element,
// so this checks the element's controls against real media playback.
test.use({ locale: 'fa-IR', timezoneId: 'Asia/Tehran' });

test.beforeEach(async () => {
  await resetBackend();
});

async function startIntroVideo(page: Page) {
  await page.goto('/course/1?type=online');
  const frame = page.getByTestId('intro-video');
  await frame.getByRole('button', { name: 'پخش ویدیو' }).click();
  const player = frame.getByRole('group', { name: 'پخشکننده ویدیو' });
  const video = player.locator('video');
  await expect.poll(() => video.evaluate((el: HTMLVideoElement) => !el.paused && el.currentTime > 0.2)).toBe(true);
  return { player, video };
}

test('the video bar pauses, seeks and sets the sound of the playing video', async ({ page }) => {
  const { player, video } = await startIntroVideo(page);
  await expect(player.getByTestId('video-time')).toHaveText(/^0:0\d \/ 0:05$/);

  await player.getByRole('button', { name: 'توقف ویدیو' }).click();
  await expect.poll(() => video.evaluate((el: HTMLVideoElement) => el.paused)).toBe(true);
  await expect(player.getByRole('button', { name: 'پخش ویدیو' })).toHaveAttribute('title', 'پخش');

  await player.getByRole('slider', { name: 'موقعیت ویدیو' }).fill('3');
  await expect.poll(() => video.evaluate((el: HTMLVideoElement) => Math.round(el.currentTime))).toBe(3);
  await expect(player.getByTestId('video-time')).toHaveText('0:03 / 0:05');

  await player.getByRole('button', { name: 'بیصدا کردن' }).click();
  expect(await video.evaluate((el: HTMLVideoElement) => el.muted)).toBe(true);
  await expect(player.getByRole('slider', { name: 'میزان صدا' })).toHaveValue('0');
  await player.getByRole('slider', { name: 'میزان صدا' }).fill('0.5');
  expect(await video.evaluate((el: HTMLVideoElement) => [el.muted, el.volume])).toEqual([false, 0.5]);
  await expect(player.getByRole('button', { name: 'بیصدا کردن' })).toHaveText('🔊');
});

test('the bar of a playing video hides when the pointer leaves and returns on movement', async ({ page }) => {
  const { player } = await startIntroVideo(page);
  const bar = player.getByTestId('video-controls');
  const box = await player.boundingBox();
  if (!box) throw new Error('the player has no box');

  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 3);
  await expect(bar).toHaveCSS('opacity', '1');
  await page.mouse.move(box.x + box.width / 2, box.y + box.height + 40);
  await expect(bar).toHaveCSS('opacity', '0');
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 3);
  await expect(bar).toHaveCSS('opacity', '1');
});

test('a double click on the picture, the bar or its time fills the screen and back; on a bar button only the button acts', async ({ page }) => {
  const { player, video } = await startIntroVideo(page);
  await player.getByRole('button', { name: 'توقف ویدیو' }).click();
  const viewport = page.viewportSize()!;
  const fillsScreen = async () => {
    const box = await player.boundingBox();
    return !!box && Math.round(box.width) === viewport.width && Math.round(box.height) === viewport.height;
  };
  const bar = player.getByTestId('video-controls');
  const barBox = (await bar.boundingBox())!;
  const places: [string, () => Promise<void>][] = [
    ['the picture', () => video.dblclick()],
    ['the time text', () => player.getByTestId('video-time').dblclick()],
    // The bar's padding above its controls.
    ['the bar itself', () => page.mouse.dblclick(barBox.x + barBox.width / 2, barBox.y + 4)],
  ];
  for (const [name, doubleClick] of places) {
    await doubleClick();
    await expect.poll(fillsScreen, { message: `${name} enters full screen` }).toBe(true);
    await doubleClick();
    await expect.poll(fillsScreen, { message: `${name} leaves full screen` }).toBe(false);
  }

  // The bar's controls keep their double clicks to themselves.
  await player.getByRole('button', { name: /^(پخش|توقف) ویدیو$/ }).dblclick();
  await player.getByRole('button', { name: 'بیصدا کردن' }).dblclick();
  await player.getByRole('slider', { name: 'میزان صدا' }).dblclick();
  await page.waitForTimeout(400);
  expect(await fillsScreen()).toBe(false);
  expect(await page.evaluate(() => document.fullscreenElement)).toBeNull();
});
