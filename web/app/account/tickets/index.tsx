import { TicketsScreen } from '@/screens/tickets/TicketsScreen';

export { RouteErrorBoundary as ErrorBoundary } from '@/components/RouteErrorBoundary';

export default function TicketsScreenRoute() {
  return <TicketsScreen />;
}
