// The explanation pages of the Birch edition.
LessonBook { edition: "Birch" }
