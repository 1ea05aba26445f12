import { readFileSync } from 'node:fs';
import { join } from 'node:path';

import { expect, test } from '@playwright/test';

import { APP_URL, BACKEND_URL } from '../support/ports';
import { PERSIAN } from '../support/courses';

// fixtures/pdf/annotated-highlight.pdf (made by make-annotated-pdf.mjs there): a 200 × 200 pt
// page whose only colour is a Highlight annotation filling [40 110 160 150] with
// (1, 0.8, 0). Its pixels on the page canvas show that annotations are drawn there.
const FIXTURE = readFileSync(join(__dirname, '..', 'fixtures', 'pdf', 'annotated-highlight.pdf'));
const PAGE = 200;
const HIGHLIGHT = { x0: 40, y0: 110, x1: 160, y1: 150 };
const ADDRESS = `${BACKEND_URL}/media/test/annotated-highlight.pdf`;

test.use({ ...PERSIAN, viewport: { width: 900, height: 900 } });

test('a highlight annotation is drawn on the page canvas in its colour and place', async ({ page }) => {
  await page.route(ADDRESS, (route) =>
    route.fulfill({ body: FIXTURE, contentType: 'application/pdf', headers: { 'access-control-allow-origin': APP_URL } }),
  );
  await page.goto(`/document?uri=${encodeURIComponent(ADDRESS)}&title=annotated`);
  const canvas = page.getByRole('img', { name: 'صفحه ۱' });
  await expect(canvas).toBeVisible();

  // Sample the canvas bitmap at points given in PDF units (origin at the bottom left).
  const samples = await canvas.evaluate(
    (element, { points, size }) => {
      const bitmap = element as HTMLCanvasElement;
      const context = bitmap.getContext('2d')!;
      return points.map(([x, y]) => {
        const px = Math.floor((x / size) * bitmap.width);
        const py = Math.floor(((size - y) / size) * bitmap.height);
        return Array.from(context.getImageData(px, py, 1, 1).data.slice(0, 3));
      });
    },
    {
      points: [
        [(HIGHLIGHT.x0 + HIGHLIGHT.x1) / 2, (HIGHLIGHT.y0 + HIGHLIGHT.y1) / 2],
        [HIGHLIGHT.x0 + 6, HIGHLIGHT.y1 - 6],
        [HIGHLIGHT.x1 - 6, HIGHLIGHT.y0 + 6],
        [100, 180],
        [20, 130],
      ],
      size: PAGE,
    },
  );
  const near = (rgb: number[], want: number[]) => rgb.every((value, i) => Math.abs(value - want[i]) <= 12);
  const [centre, topLeft, bottomRight, above, beside] = samples;
  for (const inside of [centre, topLeft, bottomRight]) expect(near(inside, [255, 204, 0]), `${inside}`).toBe(true);
  for (const outside of [above, beside]) expect(near(outside, [255, 255, 255]), `${outside}`).toBe(true);
});
