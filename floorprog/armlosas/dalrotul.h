// dalrotul.h - labels of the slab reinforcement drawing: the reading
// direction of an alignment's texts, diameter names, spacing texts, bracket
// removal and the writing of one label on a channel.
//
// A label reads left to right or bottom to top; `lado` (+1 or -1) tells on
// which side of the reading direction the family's bars lie.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct obra_t;
struct vplan_salida_t;

// Reading direction of family HoV for a mesh at angulo (seno, coseno in and
// out); the text angle.
double dap_angulo_texto(char HoV, double angulo, double *seno, double *coseno, int *lado);
// Starts the screen labels along the reading direction of family HoV for a
// mesh at angulo (seno, coseno), in colour 7.
void dap_inicia_rotulos(char HoV, double angulo, double seno, double coseno);
// Name of diameter indDiam of the list of a mesh kind (0, 1 solid and
// foundation, 2 waffle) and face, or of the punching bars of slabs (4) and
// of slabs on the ground (5).
#define DAP_PUNZONAMIENTO 4
#define DAP_PUNZONAMIENTO_TERRENO 5
// Predefined bars (kind 6) take the names of the bar series of their steel
// acero.
const char *dap_nombre_diametro(const struct obra_t *obra, int indDiam, char IoS, int tipoMalla, int acero = -1);
// Spacing in mm as cm: 150 -> "15", 125 -> "12.5" (texto of 30 characters).
void dap_texto_separacion(int mm, char *texto, size_t tam);
// The text without '[' and ']'; the place of ']' in the copy, -1 none.
int dap_quita_corchetes(const char *origen, char *destino, size_t tam);
// The text mode of screen labels: TXT_ARML read as an integer each call,
// 3 when absent; below 2 labels are screen labels in the label font.
int dap_modo_texto(void);
// In the screen label modes, a text of n characters at altura pixels can be
// read when it goes into a drawing or the label letter (ro_tam_letra) is no
// larger than altura; in the channel modes always.
BOOL dap_texto_legible(int n, double altura, BOOL en_dibujo);
// Writes a label beside punto along (coseno, seno): centred when a_lo_largo
// (forced at 15 degrees or less), else starting 0.03 m from it, below the
// direction for bottom labels.  Coordinates, height and width divided by
// divEscala.  1 when written.
int dap_texto_armado(struct vplan_salida_t *salida, const char *texto, BOOL abajo, double x, double y,
                     BOOL a_lo_largo, double angulo_texto, double seno, double coseno, double altura,
                     int divEscala);
