// Budgets per step for tests whose steps cost more the busier the machine is.
import { test, type Page } from '@playwright/test';

/**
 * Runs one step of a test with a budget of its own: the step fails under its title once it
 * runs past `ms`, and the test's deadline moves `ms` further for it. A test made of many steps
 * whose cost grows with the machine's load (every WebGL frame is drawn in software) then fails
 * on a step that stalls, never on the sum of steps that each made progress.
 */
export async function patientStep<T>(title: string, ms: number, body: () => Promise<T>): Promise<T> {
  const info = test.info();
  if (info.timeout > 0) info.setTimeout(info.timeout + ms);
  return test.step(title, body, { timeout: ms });
}

/**
 * Runs the page's fake clock (installed by the test) `ms` further, as a step whose budget grows
 * with `ms`: the page may draw a frame per 16 ms of it, and a frame drawn in software takes tens
 * of milliseconds of real time on a busy machine.
 */
export function runPageClock(page: Page, ms: number) {
  return patientStep(`the page's clock runs ${ms} ms`, 10_000 + 10 * ms, () => page.clock.runFor(ms));
}
