// Build-time configuration. The bundler inlines EXPO_PUBLIC_* variables, so the
// API root is fixed when the application is exported.
const DEFAULT_API_URL = 'http://127.0.0.1:8787/api';

function readApiUrl(): string {
  const raw = process.env.EXPO_PUBLIC_API_URL;
  const value = typeof raw === 'string' && raw.trim() ? raw.trim() : DEFAULT_API_URL;
  return value.replace(/\/+$/, '');
}

export const env = {
  apiUrl: readApiUrl(),
  appName: 'کوروان',
  isDevelopment: false,
} as const;
