// The explanation pages of the Alder edition.
LessonBook { edition: "Alder" }
