import { ENGLISH, expect, PERSIAN, tabBarShell, tabButtons, tabLabelsLeftToRight, test } from '../support/foundation-fixtures';

test.describe('Persian audience', () => {
  test.use(PERSIAN);

  test('lands on the tab group with five unlabelled buttons and home in the middle', async ({ page }) => {
    await page.goto('/');
    await expect(tabButtons(page)).toHaveCount(5);
    expect(await tabLabelsLeftToRight(page)).toEqual(['پروفایل', 'فروشگاه', 'خانه', 'دورههای من', 'دورهها']);
    await expect(tabBarShell(page).getByRole('button', { name: 'خانه' })).toHaveAttribute('aria-current', 'page');
    for (const label of ['پروفایل', 'فروشگاه', 'خانه', 'دورههای من', 'دورهها']) {
      await expect(tabBarShell(page).getByText(label, { exact: true })).toHaveCount(0);
    }
  });

  test('a fresh load of "/courses" is the English list; "/(tabs)/courses" the Persian tab', async ({ page }) => {
    await page.goto('/courses');
    await expect(page.getByRole('heading', { name: 'Courses' })).toBeVisible();
    await expect(tabBarShell(page).getByRole('button', { name: 'Courses' })).toHaveAttribute('aria-current', 'page');

    await page.goto('/(tabs)/courses');
    await expect(page.getByText('مهارتی که لازم داری رو سریعتر پیدا کن.')).toBeVisible();
    await expect(tabButtons(page)).toHaveCount(5);
    await expect(tabBarShell(page).getByRole('button', { name: 'دورهها', exact: true })).toHaveAttribute(
      'aria-current',
      'page',
    );
  });

  test('a click beside the floating tab bar reaches the page under it', async ({ page }) => {
    await page.setViewportSize({ width: 1280, height: 900 });
    await page.goto('/');
    // The featured courses' "all courses" action, at the left of the content column.
    const action = page.getByTestId('home-featured').getByRole('button').first();
    await expect(action).toBeVisible();
    const bar = (await tabBarShell(page).boundingBox())!;
    // Bring the action to the height of the bar, where the bar's own box spans the window.
    await action.evaluate((element, barMiddle) => {
      const box = element.getBoundingClientRect();
      let scroller = element.parentElement;
      while (scroller && !/(auto|scroll)/.test(getComputedStyle(scroller).overflowY)) scroller = scroller.parentElement;
      scroller?.scrollBy({ top: box.top + box.height / 2 - barMiddle });
    }, bar.y + bar.height / 2);
    const box = (await action.boundingBox())!;
    const point = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    expect(Math.abs(point.y - (bar.y + bar.height / 2))).toBeLessThan(bar.height / 2);
    expect(point.x).toBeLessThan(bar.x);
    await page.mouse.click(point.x, point.y);
    await expect(page).toHaveURL(/\/courses$/);
  });

  test('loads both Vazir fonts and draws the tab header in them', async ({ page }) => {
    const fontFiles: string[] = [];
    page.on('response', (response) => {
      if (/\/Vazir(-Bold)?-FD-WOL\.[0-9a-f]+\.ttf$/.test(response.url()) && response.ok()) fontFiles.push(response.url());
    });
    await page.goto('/(tabs)/courses');
    const title = page.getByRole('heading', { name: 'دورهها' });
    await expect(title).toBeVisible();
    expect(await title.evaluate((el) => getComputedStyle(el).fontFamily)).toContain('VazirBold');
    const loaded = await page.evaluate(async () => {
      await document.fonts.ready;
      return Array.from(document.fonts)
        .filter((face) => face.status === 'loaded')
        .map((face) => face.family.replace(/["']/g, ''));
    });
    expect(loaded).toEqual(expect.arrayContaining(['Vazir', 'VazirBold']));
    expect(new Set(fontFiles).size).toBe(2);
  });

  test('"/index.html" is the not-found page', async ({ page }) => {
    await page.goto('/index.html');
    await expect(page.getByText('صفحه پیدا نشد')).toBeVisible();
    await expect(page.getByText('بازگشت به خانه')).toBeVisible();
  });
});

test.describe('English audience', () => {
  test.use(ENGLISH);

  test('lands on the English tab group with four labelled buttons', async ({ page }) => {
    await page.goto('/');
    await expect(tabButtons(page)).toHaveCount(4);
    expect(await tabLabelsLeftToRight(page)).toEqual(['Home', 'Courses', 'Blogs', 'Contact']);
    for (const label of ['Home', 'Courses', 'Blogs', 'Contact']) {
      await expect(tabBarShell(page).getByText(label, { exact: true })).toBeVisible();
    }
    await expect(tabBarShell(page).getByRole('button', { name: 'Home' })).toHaveAttribute('aria-current', 'page');
  });

  test('a fresh load of "/courses" is the English course list', async ({ page }) => {
    await page.goto('/courses');
    await expect(page.getByRole('heading', { name: 'Courses' })).toBeVisible();
    await expect(tabBarShell(page).getByRole('button', { name: 'Courses' })).toHaveAttribute('aria-current', 'page');
  });

  test('a Persian-only page sends the English audience to its own section', async ({ page }) => {
    await page.goto('/cart');
    await expect(tabButtons(page)).toHaveCount(4);
    await expect(tabBarShell(page).getByRole('button', { name: 'Home' })).toHaveAttribute('aria-current', 'page');
  });

  test.describe('tab bar width', () => {
    for (const [width, expected] of [
      [899, { width: 899 - 24, x: 12 }],
      [900, { width: 760, x: 70 }],
      [1000, { width: 760, x: 120 }],
    ] as const) {
      test(`at ${width} wide`, async ({ page }) => {
        await page.setViewportSize({ width, height: 700 });
        await page.goto('/');
        await expect(tabButtons(page)).toHaveCount(4);
        const box = await tabBarShell(page).boundingBox();
        expect(box?.width).toBeCloseTo(expected.width, 0);
        expect(box?.x).toBeCloseTo(expected.x, 0);
      });
    }
  });

  test('the theme choice survives a reload through "theme-mode"', async ({ page }) => {
    await page.goto('/courses');
    const shellColour = () => tabBarShell(page).evaluate((el) => getComputedStyle(el).backgroundColor);
    await expect.poll(shellColour).toBe('rgb(10, 35, 61)');
    await page.getByRole('button', { name: 'تغییر پوسته' }).click();
    await expect.poll(shellColour).toBe('rgb(255, 255, 255)');
    expect(await page.evaluate(() => localStorage.getItem('theme-mode'))).toBe('light');

    await page.reload();
    await expect(tabButtons(page)).toHaveCount(4);
    await expect.poll(shellColour).toBe('rgb(255, 255, 255)');
  });
});
