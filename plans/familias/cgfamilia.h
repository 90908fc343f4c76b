// cgfamilia.h - the shape the builders of the families with bars share
// (punching, STELMOX beams, corbels, basement walls): one family of one
// drawing entry whose drawings are the plan with its quantity block, the
// legend table (kind 0), the steel summary, the other tables offered, then
// the plan's details.  Each builder describes its names, texts, waste and
// application slots in a cgfam_desc_t; only the builders include this.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "plat_base.h"

struct columnas_tabla_t;
struct lista_tablas_t;
struct cajetin_plano_t;
struct det_detalles_t;
struct vplan_salida_t;

typedef struct cgfam_cuadro_t {
    int16_t tipo;
    const char *id;   // three letters
    BOOL pedido;      // the plan's options ask for it (the hay slot decides then)
} cgfam_cuadro_t;

typedef struct cgfam_desc_t {
    const char *dirBase, *nombreObra;
    int32_t numPlano;
    FILE *fichero;
    const char *formatoPlano;       // "PUNZO%02d"
    uint16_t textoTitulo;           // the entry's and the plan's title "%s %d"
    uint16_t textoReferencia;       // the block's reference and the summary's second title
    int16_t conTabla, conResumen;
    std::function<double()> merma;  // the family's waste, per cent: read only when a table needs it
    const char *formatoResumen;     // "RMPZ%02d"
    uint16_t textoResumen, textoTituloResumen;
    const char *formatoCuadro;      // "CPZ%s%02d"
    uint16_t textoCuadro;           // the tables' titles "%s %s" with the id
    int32_t valorCuadro;            // the tables' contour value (555 or 666)
    std::vector<cgfam_cuadro_t> cuadros;   // the legend (kind 0) first
    // draws the plan into the channel and hands back its bars
    std::function<void(struct vplan_salida_t *, int16_t *, void **)> plano;
    std::function<BOOL(int16_t)> hay;
    // writes table tipo's plot file at ruta (base name nombreBase)
    std::function<void(int16_t, const char *, const char *)> cuadro;
    const struct columnas_tabla_t *tablas;
    struct lista_tablas_t *lista;
    int32_t numTabla;
    const struct cajetin_plano_t *cajetin;
    const struct det_detalles_t *detalles;
} cgfam_desc_t;

// The family as the head says; an empty family when the plan cannot be
// named or its plot file made.  CIERTO when the list was written.
BOOL cgfam_plano_con_barras(cgfam_desc_t &d);
// An ENTORNO text as a string.
std::string cgfam_texto(uint16_t n);
// One drawing without data: "1", "0", its contour, title and path, "0".
void cgfam_graba_dibujo(const char *dirBase, const char *nombreObra, const char *base, FILE *f, int16_t tipoContorno,
                        int32_t valor, const std::string &titulo);
// An empty family (a plan this program cannot draw), said naming it.
BOOL cgfam_familia_vacia(FILE *fichero, const struct cajetin_plano_t *cajetin, struct lista_tablas_t *lista,
                         const char *plano, int32_t numPlano);
