// The host window's page as a screen reader reads it (AT-SPI, through host-a11y.py): where the
// keyboard focus is and what the page says, for host tests whose input is real X events.
import { execFile } from 'node:child_process';
import { join } from 'node:path';
import { promisify } from 'node:util';

import type { Box } from './host-input';

const run = promisify(execFile);
const READER = join(__dirname, 'host-a11y.py');

export type A11yNode = { role: string; name: string; text: string; value: number | null; box: Box };

// A read can fail while the page swaps the very accessible it asks about: it is tried again.
async function read<T>(env: NodeJS.ProcessEnv, what: 'focused' | 'nodes', attempts = 3): Promise<T> {
  try {
    const { stdout } = await run('/usr/bin/python3', [READER, what], {
      env: { ...process.env, ...env }, maxBuffer: 16 * 1024 * 1024, timeout: 20_000,
    });
    return JSON.parse(stdout) as T;
  } catch (error) {
    if (attempts <= 1) throw error;
    return read(env, what, attempts - 1);
  }
}

/** The accessible holding the focus; null when the focus sits where the tree has nothing. */
export const focusedNode = (env: NodeJS.ProcessEnv) => read<A11yNode | null>(env, 'focused');

/** Every accessible of the page with a name or a text, in tree order (none while no page shows). */
export const pageNodes = async (env: NodeJS.ProcessEnv) => (await read<A11yNode[] | null>(env, 'nodes')) ?? [];

/** The same accessible as read before: same role, name and text at the same place. */
export const sameNode = (a: A11yNode | null, b: A11yNode | null) =>
  JSON.stringify(a) === JSON.stringify(b);
