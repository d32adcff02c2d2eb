// The explanation pages of the Maple edition.
LessonBook { edition: "Maple" }
