import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function TicketConversationScreenRoute() {
  return <PlaceholderScreen name="TicketConversationScreen" />;
}
