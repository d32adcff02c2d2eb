// The explanation pages of the Cedar edition.
LessonBook { edition: "Cedar" }
