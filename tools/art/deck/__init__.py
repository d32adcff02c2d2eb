"""The flower cards: one module for each month, whose `CARDS` are in the order of the deck."""
