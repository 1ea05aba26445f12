import { useLocalSearchParams } from 'expo-router';

import { TicketConversationScreen } from '@/screens/tickets/TicketConversationScreen';

export default function TicketConversationScreenRoute() {
  const { id } = useLocalSearchParams<{ id?: string | string[] }>();
  const raw = Array.isArray(id) ? id[0] : id;
  // An id that is not a number is never requested.
  const value = raw === undefined || raw.trim() === '' ? Number.NaN : Number(raw);
  return <TicketConversationScreen id={value} />;
}
