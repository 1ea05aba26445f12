// Reads what an element shows on screen, through a screenshot decoded by the page
// itself (a WebGL canvas cannot be read back once it has been presented).
import type { Locator, Page } from '@playwright/test';

export type Picture = { width: number; height: number; rgba: Uint8Array };

export async function elementPicture(page: Page, element: Locator): Promise<Picture> {
  const png = await element.screenshot({ animations: 'allow' });
  // The pixels come back as one base64 text: handed back as an array of numbers, a picture of
  // the model takes seconds to cross on a busy machine.
  const picture = await page.evaluate(async (base64) => {
    const image = new Image();
    image.src = `data:image/png;base64,${base64}`;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.naturalWidth;
    canvas.height = image.naturalHeight;
    const context = canvas.getContext('2d')!;
    context.drawImage(image, 0, 0);
    const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
    let binary = '';
    for (let at = 0; at < data.length; at += 0x8000) {
      binary += String.fromCharCode(...data.subarray(at, at + 0x8000));
    }
    return { width: canvas.width, height: canvas.height, rgba: btoa(binary) };
  }, png.toString('base64'));
  return { ...picture, rgba: new Uint8Array(Buffer.from(picture.rgba, 'base64')) };
}

/** Pixels that differ from the picture's top-left corner (the background) by more than a little. */
export function drawnPixels(picture: Picture): number {
  const [r0, g0, b0] = picture.rgba;
  let count = 0;
  for (let i = 0; i < picture.rgba.length; i += 4) {
    const d = Math.abs(picture.rgba[i] - r0) + Math.abs(picture.rgba[i + 1] - g0) + Math.abs(picture.rgba[i + 2] - b0);
    if (d > 24) count += 1;
  }
  return count;
}

/** Pixels that differ between two pictures of the same size by more than a little. */
export function changedPixels(a: Picture, b: Picture): number {
  if (a.width !== b.width || a.height !== b.height) throw new Error('pictures differ in size');
  let count = 0;
  for (let i = 0; i < a.rgba.length; i += 4) {
    const d = Math.abs(a.rgba[i] - b.rgba[i]) + Math.abs(a.rgba[i + 1] - b.rgba[i + 1]) + Math.abs(a.rgba[i + 2] - b.rgba[i + 2]);
    if (d > 24) count += 1;
  }
  return count;
}
