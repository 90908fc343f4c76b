// descapa.cpp - layer descriptors, legends and table options (descapa.h).
#define MODULO_FUENTE "descapa (PLANOS)"
#include "descapa.h"

#include <cstring>

#include "capadxf.h"
#include "capausr.h"
#include "opcdib.h"
#include "plumytam.h"
#include "vfont.h"
#include "velkcapa.h"
#include "velkmath_envolvente.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan_atributos.h"
#include "vplan_plano.h"
#include "vplan_primitivas.h"
#include "vplf.h"

// Turns entries of the layer tables into descriptors a channel can select, and uses them to draw
// legends and to prepare table options. A descriptor copies name and colour from its table, takes
// pen and line type changes until its first activation, and from then on only carries the
// channel's layer number. Legends and table options both read the common table, build their
// descriptor from it and free the table at once. Code that goes through the service slots needs
// capa_registra_servicios to have run before.
#define COMPONENTE_TABLAS 1543   // the common table's layer of legends and tables
#define SEPARADOR "@SEPARADOR@"
// The first value may be up to 0.00005 smaller and still count as equal, so rounding does not
// decide which branch is taken.
#define ES_MAYOR_IGUAL(a, b) ((a) >= (b) - 0.00005)

/* ---------------------------------------------------------------- descriptors */

void dcpcapa_inicializa(opcCapa_t *opcCapa, int16_t codigo, const capas_t *capas)
{
    opcCapa->capa = VPLAN_NOCAMBIAR;
    const char *nombre = "0";
    int32_t color = 1;
    if (capas != NULL) {
        // A code that is not in the table gives NULL, and the descriptor falls back to layer "0"
        // with colour 1.
        const char *n = capa_datos_componente(codigo, capas, &color);
        if (n != NULL) nombre = n;
        else color = 1;
        ASERTO(color > 0 && color <= 250);
        if (color <= 0 || color > 250) color = 1;
    }
    // The name is duplicated because callers free the table straight after this call.
    opcCapa->nombre = cad_duplica(nombre);
    opcCapa->color = (BYTE)color;
    opcCapa->pluma = 1;
    opcCapa->tipoLinea = 0;
    opcCapa->letra = 0;
}

// Holds an address to compare with; it is never dereferenced.
static const vplan_salida_t *s_salida_llena = NULL;   // the channel already told it is full

void dcpcapa_activa_capa_canal(vplan_salida_t *salida, opcCapa_t *opcCapa)
{
    if (salida == NULL || opcCapa == NULL) return;
    if (opcCapa->capa == VPLAN_NOCAMBIAR) {
        if (salida->m_CapaMasAlta >= VPLF_CAPA_MAXIMA) {   // no number left: stay on the current layer
            if (s_salida_llena != salida)
                aviso_interno("El plano no admite m\xA0s capas: \"%s\" se dibuja en la capa actual", FALSO,
                              opcCapa->nombre != NULL ? opcCapa->nombre : "");
            s_salida_llena = salida;
            return;
        }
        opcCapa->capa = vplan_define_capa(salida, VPLAN_NOCAMBIAR, opcCapa->nombre, opcCapa->pluma, opcCapa->color,
                                          opcCapa->tipoLinea, opcCapa->letra);
        // The descriptor stays undefined, so the next activation tries the definition again.
        if (opcCapa->capa == VPLAN_NOCAMBIAR) return;
    }
    vplan_atributos(salida, VPLAN_NOCAMBIAR, opcCapa->capa, VPLAN_PORCAPA, VPLAN_PORCAPA, VPLAN_PORCAPA,
                    VPLAN_PORCAPA);
}

void dcpcapa_pon_pluma(opcCapa_t *opcCapa, BYTE pluma)
{
    // The pen is handed over when the layer is defined; a later change of the field would not
    // reach the channel, so it is refused.
    ASERTO(opcCapa->capa == VPLAN_NOCAMBIAR);
    if (opcCapa->capa == VPLAN_NOCAMBIAR) opcCapa->pluma = pluma;
}

void dcpcapa_pon_tipo_linea(opcCapa_t *opcCapa, BYTE tipoLinea)
{
    ASERTO(opcCapa->capa == VPLAN_NOCAMBIAR);
    if (opcCapa->capa == VPLAN_NOCAMBIAR) opcCapa->tipoLinea = tipoLinea;
}

// Needed before the descriptor goes to another channel, because the number belongs to the one that
// defined it. The name is kept.
void dcpcapa_reinicia(opcCapa_t *opcCapa) { opcCapa->capa = VPLAN_NOCAMBIAR; }

BYTE dcpcapa_letra(const opcCapa_t *opcCapa) { return opcCapa->letra; }

BYTE dcpcapa_capa(const opcCapa_t *opcCapa)
{
    ASERTO(opcCapa->capa != VPLAN_NOCAMBIAR);
    return opcCapa->capa;
}

void dcpcapa_libera(opcCapa_t *opcCapa)
{
    ASERTO(opcCapa->nombre != NULL);
    if (opcCapa->nombre != NULL) cad_libera(opcCapa->nombre);
    opcCapa->nombre = NULL;
}

/* ---------------------------------------------------------------- the slots below */

static capas_t *lee_tabla(int16_t tipo)
{
    // The caller owns both the record and its contents; libera_tabla gives back the two.
    capas_t *c = static_cast<capas_t *>(mem_calloc(1, sizeof(capas_t)));
    capa_lee_capas_usuario(tipo, c);
    return c;
}

static void libera_tabla(capas_t *capas)
{
    if (capas == NULL) return;
    capa_libera_capas(capas);
    mem_free(capas);
}

static void inicia_descriptor(opcCapa_t *capa, uint16_t codigo, const capas_t *capas)
{
    dcpcapa_inicializa(capa, (int16_t)codigo, capas);
}

void capa_registra_servicios(void)
{
    fncCapasUsuario_t *u = fnccapausr_tabla();
    u->lee_capas_usuario = lee_tabla;
    u->libera_capas = libera_tabla;
    u->opcapa_inicia = inicia_descriptor;
    fnccapa_tabla()->dcpcapa_activa_capa = dcpcapa_activa_capa_canal;
}

/* ---------------------------------------------------------------- legends */

void leyenda_libera_lineas(char ***lineas, int32_t *numLineas)
{
    if (*lineas != NULL) {
        for (int32_t i = 0; i < *numLineas; i++)
            if ((*lineas)[i] != NULL) cad_libera((*lineas)[i]);
        mem_free(*lineas);
    }
    *lineas = NULL;
    *numLineas = 0;
}

BOOL leyenda_dibuja(char **lineas, int32_t numLineas, const char *ficheroDibujo, int32_t escala, int16_t tamanyo,
                    const char *fichero, double *dimX, double *dimY)
{
    if (dimX != NULL) ASERTO(dimY);
    else ASERTO(dimY == NULL);
    double h = 0;
    const BYTE pluma = plumytam_altura_texto(escala, tamanyo, &h);
    const double w = 0.8 * h;
    vplan_salida_t *s = vplan_crea_salida_fpl(fichero);
    if (s == NULL) return FALSO;
    capas_t comun = {};
    capa_lee_capas_usuario(CAPAS_COMUNES, &comun);
    opcCapa_t capa = {};
    dcpcapa_inicializa(&capa, COMPONENTE_TABLAS, &comun);
    capa_libera_capas(&comun);
    dcpcapa_pon_pluma(&capa, pluma);
    dcpcapa_activa_capa_canal(s, &capa);
    double L = 0;
    for (int32_t i = 0; i < numLineas; i++) {
        // Separators and NULL lines do not count towards the width.
        double l = 0;
        if (lineas[i] == NULL || strcmp(lineas[i], SEPARADOR) == 0) continue;
        vfont_longitud_texto(lineas[i], h, w, 0, &l);
        if (l > L) L = l;
    }
    double Dx = 0, Dy = 0;
    if (ficheroDibujo != NULL) {
        envolvente_t env;
        mt_envolvente_inicializa(&env);
        // Without a readable, non-empty drawing Dx and Dy stay 0 and the legend is sized by its
        // text alone.
        if (vplan_limites_plano(ficheroDibujo, -1, 0, NULL, NULL, &env, 1, 0, NULL) && env.xmin <= env.xmax) {
            Dx = (env.xmax - env.xmin) / 10000.0 + 2 * w;
            Dy = (env.ymax - env.ymin) / 10000.0;
        }
        mt_envolvente_libera(&env);
    }
    // With h = 0.25, L = 3 and 4 lines: w = 0.2, Tx = 3.4, Ty = 1.325. A drawing 4.6 wide gives Dx
    // = 5, so W = 5.
    const double Tx = 2 * w + L, Ty = 1.2 * h * numLineas + 0.5 * h;
    const double W = Tx >= Dx ? Tx : Dx, H = Ty + Dy;
    vplan_rectangulo(s, 0, 0, W, H);
    double xt, xd;
    if (ES_MAYOR_IGUAL(Tx, Dx)) {
        xt = w;
        xd = W / 2 - Dx / 2 + w;
    } else {
        // In the same example xt = 2.5 - 1.7 + 0.2 = 1, so the longest line runs from 1 to 4,
        // centred in 5.
        xt = W / 2 - Tx / 2 + w;
        xd = w;
    }
    for (int32_t i = 0; i < numLineas; i++) {
        // A NULL line draws nothing but keeps its row. With h = 0.25 and 4 lines, y goes from
        // 1.1375 down to 0.2375.
        const double y = Ty - (1.2 * i + 0.75) * h;
        if (lineas[i] == NULL) continue;
        if (strcmp(lineas[i], SEPARADOR) == 0) vplan_linea(s, 0, y, W, y);
        else vplan_texto(s, lineas[i], xt, y, 4, h, w, 1, 0, 0);
    }
    // Dx > 0 tells that the extents were found; the drawing is placed from the top of the text
    // block, Ty.
    if (ficheroDibujo != NULL && Dx > 0) vplan_copia_plano(s, ficheroDibujo, xd, Ty, 1, 0, 1);
    vplan_cierra_salida(s);
    dcpcapa_libera(&capa);
    if (dimX != NULL && dimY != NULL) {
        *dimX = W;
        *dimY = H;
    }
    return CIERTO;
}

BOOL leyenda_dibuja_y_libera(char ***lineas, int32_t *numLineas, const char *ficheroDibujo, int16_t tamanyo,
                             const char *fichero, double *dimX, double *dimY)
{
    // The scale is fixed at 50. The lines are freed and the caller's pointer and count cleared
    // even when the drawing fails.
    const BOOL ok = leyenda_dibuja(*lineas, *numLineas, ficheroDibujo, 50, tamanyo, fichero, dimX, dimY);
    leyenda_libera_lineas(lineas, numLineas);
    return ok;
}

/* ---------------------------------------------------------------- table options */

opcTabla_t *tabla_crea_opciones(void)
{
    opcdib_t o = {};
    opcdib_lee(&o);
    opcTabla_t *t = static_cast<opcTabla_t *>(mem_calloc(1, sizeof(opcTabla_t)));
    plumytam_altura_texto(50, (int16_t)o.tam_rotulo1, &t->alto1);
    plumytam_altura_texto(50, (int16_t)o.tam_rotulo2, &t->alto2);
    t->ancho1 = 0.8 * t->alto1;
    t->ancho2 = 0.8 * t->alto2;
    t->sepY = t->sepX = 0.001;
    t->letra = 0;
    t->pesoEspecifico = 7.85;
    capas_t comun = {};
    capa_lee_capas_usuario(CAPAS_COMUNES, &comun);
    dcpcapa_inicializa(&t->opcCapa, COMPONENTE_TABLAS, &comun);
    capa_libera_capas(&comun);
    return t;
}

void tabla_libera_opciones(opcTabla_t *opciones)
{
    if (opciones == NULL) return;
    // Tested here because dcpcapa_libera asserts that there is a name.
    if (opciones->opcCapa.nombre != NULL) dcpcapa_libera(&opciones->opcCapa);
    mem_free(opciones);
}
