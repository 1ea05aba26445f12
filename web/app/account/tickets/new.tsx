import { NewTicketScreen } from '@/screens/tickets/NewTicketScreen';

export { RouteErrorBoundary as ErrorBoundary } from '@/components/RouteErrorBoundary';

export default function NewTicketScreenRoute() {
  return <NewTicketScreen />;
}
