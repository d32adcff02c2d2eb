"""The pictures around the cards: felts, skin previews, marks, multipliers, logos and the icon."""
