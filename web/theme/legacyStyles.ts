import { Dimensions, StyleSheet } from 'react-native';

type LegacyColor = { color: string; alpha: (opacity: number) => string };

function legacyColor(red: number, green: number, blue: number): LegacyColor {
  return {
    color: `rgb(${red}, ${green}, ${blue})`,
    alpha: (opacity) => `rgba(${red}, ${green}, ${blue}, ${opacity})`,
  };
}

// Older shared colours; the screens only still use these two.
export const legacyPalette = {
  grey: legacyColor(153, 153, 153),
  pink: legacyColor(221, 14, 118),
};

export const legacyStyles = StyleSheet.create({
  shadow: {
    shadowColor: legacyPalette.grey.alpha(1),
    shadowOffset: { width: 0, height: 1 },
    shadowOpacity: 0.2,
    shadowRadius: 1.41,
    elevation: 2,
  },
  rowWrapper: {
    flexDirection: 'row-reverse',
    alignItems: 'center',
    justifyContent: 'space-between',
  },
  title: {
    fontFamily: 'VazirBold',
    fontSize: 16,
    textAlign: 'right',
    color: legacyPalette.pink.alpha(1),
  },
  text: {
    fontFamily: 'Vazir',
    textAlign: 'right',
    color: legacyPalette.pink.alpha(1),
  },
  border10: {
    borderRadius: 10,
    borderCurve: 'continuous',
  },
  deviceWidth: {
    width: Dimensions.get('window').width,
  },
});
