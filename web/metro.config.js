// Metro settings: the 3D model ships as a binary glTF asset.
const { getDefaultConfig } = require('expo/metro-config');

const config = getDefaultConfig(__dirname);
config.resolver.assetExts = [...config.resolver.assetExts, 'glb'];

module.exports = config;
