import type { ErrorBoundaryProps } from 'expo-router';

import { ErrorView } from './ErrorView';

// A fault while drawing a route shows the error view with a retry, never a blank window.
export function RouteErrorBoundary({ retry }: ErrorBoundaryProps) {
  return <ErrorView message="نمایش این صفحه با خطا مواجه شد." onRetry={() => void retry()} />;
}
