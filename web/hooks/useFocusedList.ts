import { useFocusEffect } from 'expo-router';
import { useCallback, useRef, useState } from 'react';

// A list that loads each time its screen comes into focus and on pull to refresh.
// Only the newest load's reply is shown; a failed load shows an empty list.
// `fetchList` is read at each load, so it need not be stable.
export function useFocusedList<T>(fetchList: () => Promise<T[]>) {
  const [items, setItems] = useState<T[] | null>(null);
  const [refreshing, setRefreshing] = useState(false);
  const latest = useRef(0);
  const fetchRef = useRef(fetchList);
  fetchRef.current = fetchList;

  const load = useCallback(async () => {
    const request = ++latest.current;
    let next: T[];
    try {
      next = await fetchRef.current();
    } catch {
      next = [];
    }
    if (request === latest.current) setItems(next);
  }, []);

  useFocusEffect(
    useCallback(() => {
      void load();
    }, [load]),
  );

  const refresh = useCallback(async () => {
    setRefreshing(true);
    await load();
    setRefreshing(false);
  }, [load]);

  return { items, refreshing, refresh };
}
