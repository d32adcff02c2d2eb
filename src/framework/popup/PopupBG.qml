import Theme

Dim {}
