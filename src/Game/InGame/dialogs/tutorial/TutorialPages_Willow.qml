// The explanation pages of the Willow edition.
LessonBook { edition: "Willow" }
