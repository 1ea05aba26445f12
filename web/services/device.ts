import Constants from 'expo-constants';

import type { DeviceMetadata } from '@/services/authRecords';
import { INSTALLATION_ID_KEY, readItem, writeItem } from '@/services/tokenStore';
import { isShellRuntime } from '@/shell';

// What the installation calls itself inside the desktop window.
export const SHELL_MODEL_NAME = 'QuorvaneShell';

// 16 bytes from the general-purpose random source shaped as a version-4 UUID.
export function makeInstallationId(random: () => number = Math.random): string {
  const bytes = Array.from({ length: 16 }, () => Math.floor(random() * 256) & 0xff);
  bytes[6] = (bytes[6] & 0x0f) | 0x40;
  bytes[8] = (bytes[8] & 0x3f) | 0x80;
  const hex = bytes.map((byte) => byte.toString(16).padStart(2, '0')).join('');
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-${hex.slice(12, 16)}-${hex.slice(16, 20)}-${hex.slice(20)}`;
}

export async function getInstallationId(): Promise<string> {
  const stored = await readItem(INSTALLATION_ID_KEY);
  if (stored) return stored;
  const made = makeInstallationId();
  await writeItem(INSTALLATION_ID_KEY, made);
  return made;
}

function platformText(): string {
  if (typeof navigator === 'undefined') return '';
  const value: unknown = navigator.platform;
  if (typeof value === 'string') return value;
  if (typeof value === 'number') return String(value);
  return '';
}

function appVersion(): string {
  const configured = Constants.expoConfig?.version;
  if (configured) return configured;
  return Constants.nativeAppVersion ?? '';
}

export async function getDeviceMetadata(): Promise<DeviceMetadata> {
  const installationId = await getInstallationId();
  const platform = platformText();
  if (isShellRuntime()) {
    return {
      installation_id: installationId,
      client_family: 'desktop',
      form_factor: 'desktop',
      device_name: 'Windows Desktop',
      manufacturer: '',
      model_name: SHELL_MODEL_NAME,
      os_name: 'Windows',
      os_version: platform,
      app_version: appVersion(),
    };
  }
  return {
    installation_id: installationId,
    client_family: 'mobile',
    form_factor: 'unknown',
    device_name: 'Web App',
    manufacturer: '',
    model_name: platform,
    os_name: 'Web',
    os_version: '',
    app_version: appVersion(),
  };
}
