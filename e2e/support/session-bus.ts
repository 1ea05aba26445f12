// A private D-Bus session bus for one host test, with the test stand-in for the desktop's
// notification service on it (host/tests/support/fake_notifications.cc).
import { spawn, type ChildProcess } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';

import { poll } from './host-input';

export type SessionBus = { env: { DBUS_SESSION_BUS_ADDRESS: string }; stop: () => void };

/** Starts `dbus-daemon --session` in the foreground and reads the address it prints. */
export async function startSessionBus(): Promise<SessionBus> {
  // Its own reports (services it starts for the host, such as the accessibility bus) are noise.
  const child = spawn('dbus-daemon', ['--session', '--nofork', '--print-address=1'], {
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  const address = await new Promise<string>((done, fail) => {
    let text = '';
    child.stdout!.on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) done(text.trim());
    });
    child.on('exit', () => fail(new Error('dbus-daemon ended early')));
  });
  return { env: { DBUS_SESSION_BUS_ADDRESS: address }, stop: () => child.kill() };
}

export type Notification = { app: string; summary: string; body: string; actions: string[]; category: string };

/**
 * Puts the stand-in notification service on `bus`; it logs every notification to `log`
 * and, with `invoke`, presses that action on each notification that offers it.
 */
export async function startNotificationService(tool: string, bus: SessionBus, log: string, invoke?: string) {
  const child: ChildProcess = spawn(tool, [log, ...(invoke ? ['--invoke', invoke] : [])], {
    env: { PATH: process.env.PATH, ...bus.env },
    stdio: 'ignore',
  });
  const lines = () => (existsSync(log) ? readFileSync(log, 'utf8').split('\n').filter(Boolean) : []);
  await poll(async () => lines().includes('ready'), 10_000, 'the notification service on the bus');
  return {
    notifications: (): Notification[] => lines().filter((line) => line !== 'ready').map((line) => JSON.parse(line)),
    stop: () => child.kill(),
  };
}
