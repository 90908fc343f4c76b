// frelems.cpp - the record frame and the dispatch to the kinds (see
// frelems.h).
#define MODULO_FUENTE "frelems (FRONTLIB)"

#include "frelems.h"

#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "frestric.h"
#include "iterant.h"
#include "paramsec.h"
#include "velkmath.h"
#include "velkspy.h"

// Marker before each hypothesis row, and before the mass matrix, of the 0xFFFF and 0x0000 records:
// with values the doubles follow, without them nothing does. The reader takes any other marker as
// without values, after an assert.
#define MARCA_CON_VALORES 0xFFFF
#define MARCA_SIN_VALORES 0x0000
// Stands where the first force position would be, so pos_primer_esf can never hold this number
// itself: the reader would take the next doubles for relative positions.
#define POS_REL_SIGUEN 0x7FFFFFFF

// Doubles in a packed symmetric matrix of n variables, diagonal included: 6 variables give 6 * 7 /
// 2 = 21, and the 2 of a network element give 3.
static int32_t tam_msim(uint16_t n) { return (int32_t)n * (n + 1) / 2; }

// Resets every field but the three array pointers, which the caller sets beforehand. Nothing is
// freed here, so a structure that still holds a decoded record must first go through
// fr_libera_datos_elem or its allocations are lost.
void fr_inicia_datos_elem(datos_elem_t *datos)
{
    double *estif = datos->estif, *emasa = datos->emasa, *eload = datos->eload;
    memset(datos, 0, sizeof *datos);
    datos->tipo = FR_SIN_LEER;
    datos->flag_esf[1] = 1;
    datos->estif = estif;   // the caller's arrays stay
    datos->emasa = emasa;
    datos->eload = eload;
}

uint16_t fr_num_esfuerzos_tipo(uint16_t tipo)
{
    // Indexed by the code less 0xFE01, so the order of the entries is the order of the codes: the
    // gas pipe, 0xFE09, takes entry 8, one value a point. A new kind needs its entry here at the
    // same position.
    static const uint16_t n[FR_NUM_TIPOS] = {5, 6, 8, 0, 8, 1, 1, 1, 1, 0};
    if (!fr_es_codigo_tipo(tipo)) {
        FR_ERROR_INTERNO("Tipo de elemento desconocido");
        return 0;
    }
    return n[tipo - 0xFE01];
}

// ---- sections of the bar kinds
void fr_seccion_rectangular(double ancho, double canto, double *I, double *J, double *Av)
{
    *I = ancho * canto * canto * canto / 12.;
    *J = paramsec_torsion_rectangulo(canto, ancho);
    *Av = 5. / 6. * ancho * canto;
}

void fr_seccion_rectangular_placa(double ancho, double canto, double nu, double *I, double *J, double *Av)
{
    const double bh3 = ancho * canto * canto * canto;
    *I = bh3 / (12. * (1. - nu * nu));
    *J = bh3 / 6.;
    *Av = 5. / 6. * ancho * canto;
}

// Each inertia cubes the side of its own number: d1 = 0.3 and d2 = 0.5 give I1 = 0.027 * 0.5 / 12
// = 0.001125 and I2 = 0.3 * 0.125 / 12 = 0.003125. Swapping the sides swaps the two bending
// directions.
void fr_seccion_rectangular_3d(double d1, double d2, double *I1, double *I2, double *J, double *A, double *Av)
{
    *I1 = d1 * d1 * d1 * d2 / 12.;
    *I2 = d1 * d2 * d2 * d2 / 12.;
    *J = paramsec_torsion_rectangulo(d2, d1);
    *A = d1 * d2;
    *Av = 5. / 6. * d1 * d2;
}

void fr_seccion_circular(double diametro, double *I, double *J, double *A, double *Av)
{
    const double d4 = diametro * diametro * diametro * diametro;
    *I = M_PI * d4 / 64.;
    *J = M_PI * d4 / 32.;
    *A = M_PI * diametro * diametro / 4.;
    *Av = 0.9 * *A;
}

// Minimum and maximum are tested independently, so a box that starts inverted (minima very large,
// maxima very small) takes both from its first point. The caller has to start the limits; a NaN
// coordinate fails both comparisons and leaves them as they were.
void fr_amplia_limites(double x, double y, double z, front_lim_t *front_lim)
{
    FR_ASERTO(front_lim != NULL);
    if (front_lim == NULL) return;
    if (x < front_lim->xmin) front_lim->xmin = x;
    if (y < front_lim->ymin) front_lim->ymin = y;
    if (z < front_lim->zmin) front_lim->zmin = z;
    if (x > front_lim->xmax) front_lim->xmax = x;
    if (y > front_lim->ymax) front_lim->ymax = y;
    if (z > front_lim->zmax) front_lim->zmax = z;
}

// Distances up to 1e-10 count as coincident and those above 1e-6 as apart; anything between, such
// as 1e-8, fails. Each condition is both asserted and gathered in the result, so a caller can act
// on the answer.
BOOL fr_comprueba_separacion(const double p1[3], const double p2[3], const double p3[3])
{
    auto d = [](const double a[3], const double b[3]) {
        return fabs(a[0] - b[0]) + fabs(a[1] - b[1]) + fabs(a[2] - b[2]);
    };
    const double dif1 = d(p1, p2), dif2 = d(p1, p3), dif3 = d(p3, p2);
    const double Eps = 1e-10, sep_min = 1e-6;
    BOOL bien = CIERTO;
    if (dif1 > Eps) {
        FR_ASERTO(dif1 > sep_min);
        if (dif2 > Eps) FR_ASERTO(dif2 > sep_min);
        if (dif3 > Eps) FR_ASERTO(dif3 > sep_min);
        bien = dif1 > sep_min && (dif2 <= Eps || dif2 > sep_min) && (dif3 <= Eps || dif3 > sep_min);
    } else {
        // With p1 and p2 together the third point must lie there too: a p3 well apart from a
        // coincident pair is refused, whereas p3 may coincide with either end when p1 and p2 are
        // apart.
        FR_ASERTO(dif2 <= Eps);
        FR_ASERTO(dif3 <= Eps);
        bien = dif2 <= Eps && dif3 <= Eps;
    }
    return bien;
}

void fr_parametros_tramo(double xorg, double yorg, double dxorg, double dyorg, double xext, double yext,
                         double dxext, double dyext, double *longitud, double *coseno, double *seno)
{
    const double x1 = xorg + dxorg, y1 = yorg + dyorg, x2 = xext + dxext, y2 = yext + dyext;
    double l = hypot(x2 - x1, y2 - y1), c = 0.0, s = 0.0;
    // Called only for a length above zero, so coincident ends keep cosine and sine at 0. A segment
    // of 0.0005 still gets its direction here, and only its length is then raised to 0.001.
    if (l > 0.0) mt_parametros_segmento(x1, y1, x2, y2, &l, &c, &s, MODULO_FUENTE, __LINE__);
    if (l < 0.001) l = 0.001;   // coincident ends: no direction, the shortest bar
    if (longitud != NULL) *longitud = l;
    if (coseno != NULL) *coseno = c;
    if (seno != NULL) *seno = s;
}

// ---- degree-of-freedom descriptions
void fr_descripcion_gdl(fr_desc_gdl_t *d, int32_t tipo, const double p[3], int32_t gx, int32_t gy)
{
    d->tipo = tipo;
    d->gdl_x = gx;
    d->gdl_y = gy;
    d->x = p[0];
    d->y = p[1];
    d->z = p[2];
}

// Only the last entry, kind 6, carries global degrees of freedom; the others hold -1 in both.
// Kinds 3 to 5 use the node point because it may differ from the floor point.
void fr_coord_nodo(fr_desc_gdl_t *tabla, const double punto_planta[3], const double punto_nudo[3], int32_t gdl_x,
                   int32_t gdl_y)
{
    fr_descripcion_gdl(&tabla[0], 1, punto_planta, -1, -1);
    fr_descripcion_gdl(&tabla[1], 2, punto_planta, -1, -1);
    fr_descripcion_gdl(&tabla[2], 3, punto_nudo, -1, -1);
    fr_descripcion_gdl(&tabla[3], 4, punto_nudo, -1, -1);
    fr_descripcion_gdl(&tabla[4], 5, punto_nudo, -1, -1);
    fr_descripcion_gdl(&tabla[5], 6, punto_planta, gdl_x, gdl_y);
}

void fr_coord_parte(fr_desc_gdl_t *tabla, const double punto[3], int32_t gdl_x, int32_t gdl_y)
{
    fr_descripcion_gdl(&tabla[0], 1, punto, -1, -1);
    fr_descripcion_gdl(&tabla[1], 2, punto, -1, -1);
    // The kind is not the position plus one here: the third entry is the floor rotation, kind 6,
    // and not the vertical translation, kind 3.
    fr_descripcion_gdl(&tabla[2], 6, punto, gdl_x, gdl_y);
}

void fr_coord_vertical(fr_desc_gdl_t *tabla, const double punto[3])
{
    for (int i = 0; i < 3; i++) fr_descripcion_gdl(&tabla[i], 3 + i, punto, -1, -1);
}

void fr_coord_vacias(uint16_t num, fr_desc_gdl_t *tabla)
{
    static const double lejos[3] = {DBL_MAX, DBL_MAX, DBL_MAX};
    for (uint16_t i = 0; i < num; i++) fr_descripcion_gdl(&tabla[i], 0, lejos, -1, -1);
}

void fr_coord_extremo_red(fr_desc_gdl_t *tabla, const double punto[3]) { fr_descripcion_gdl(tabla, 7, punto, -1, -1); }

// ---- loads of the network kinds
BOOL fr_red_lee_carga(fr_buffer_t *buf, uint16_t tipo, fr_carga_t *carga, const fr_contexto_elem_t *ctx)
{
    FR_ASERTO_TEXTO(!ctx->masas, "!anadin");
    FR_ASERTO_TEXTO(ctx->emasa == NULL, "emasa == NULL");
    carga->codigo = fr_lee_ushort(buf);
    // tipo is the kind's number and not its 0xFE.. code: the gas pipe passes 9, which gives 0x0902
    // at the origin and 0x0903 at the extremity.
    const uint16_t origen = (uint16_t)((tipo << 8) | FR_CARGA_RED_ORIGEN);
    const uint16_t extremo = (uint16_t)((tipo << 8) | FR_CARGA_RED_EXTREMO);
    if (carga->codigo != origen && carga->codigo != extremo) {
        FR_ERROR_INTERNO("Tipo de carga desconocida");
        // Returns before the double is read, since the length of an unknown load cannot be known;
        // fr_lee_tipo stops reading loads on this answer.
        return FALSO;
    }
    const double consumo = fr_lee_double(buf);
    FR_ASERTO(fabs(consumo) > 0.);
    carga->num_valores = 1;
    carga->valores[0] = consumo;
    fr_imprime_linea(ctx, "%s", "");   // a network load lists no values
    return CIERTO;
}

// Adds to the row instead of setting it, so several loads on one end accumulate and the rows must
// have been zeroed before, as fr_lee_tipo does. A row has two values: hypothesis 3 at the
// extremity goes to eload[7].
void fr_red_aplica_carga(const fr_carga_t *carga, const fr_contexto_elem_t *ctx)
{
    if (ctx->eload == NULL) return;
    double *fila = ctx->eload + (size_t)carga->hip * 2;
    fila[(carga->codigo & 0xFF) == FR_CARGA_RED_ORIGEN ? 0 : 1] += carga->valores[0];
}

// Writes the 10 bytes that fr_red_lee_carga reads, in the same order. The hypothesis is not part
// of them: the frame writes it, before the load in a record and after it in a compact copy.
BOOL fr_red_graba_carga(fr_buffer_t *buf, const fr_carga_t *carga)
{
    fr_escribe_ushort(carga->codigo, buf);
    fr_escribe_double(carga->valores[0], buf);
    return CIERTO;
}

// Asks of kept loads what fr_red_lee_carga expects of read ones, so that a written load can be
// read back. An empty list passes.
BOOL fr_red_comprueba_cargas(uint16_t tipo, const fr_carga_t *cargas, uint32_t num_cargas)
{
    for (uint32_t i = 0; i < num_cargas; i++) {
        const uint16_t c = cargas[i].codigo;
        if ((c >> 8) != tipo || ((c & 0xFF) != FR_CARGA_RED_ORIGEN && (c & 0xFF) != FR_CARGA_RED_EXTREMO)) return FALSO;
        // Written as a negated comparison so that a NaN consumption is refused along with a zero
        // one.
        if (cargas[i].num_valores != 1 || !(fabs(cargas[i].valores[0]) > 0.)) return FALSO;
    }
    return CIERTO;
}

void fr_amplia_limites_punto(const double p[3], const fr_contexto_elem_t *ctx)
{
    if (ctx->front_lim != NULL) fr_amplia_limites(p[0], p[1], p[2], ctx->front_lim);
}

// Overwrites the three packed terms (1,1), (2,1) and (2,2). Each row of the full matrix sums to
// zero, so equal values at both ends give no flow.
void fr_red_estif(double k, double *estif)
{
    FR_ASERTO(estif != NULL);
    if (estif == NULL) return;
    estif[0] = k;
    estif[1] = -k;
    estif[2] = k;
}

// ---- listing
BOOL fr_listando(const fr_contexto_elem_t *ctx) { return ctx != NULL && ctx->listar && ctx->listado != NULL; }

void fr_imprime(const fr_contexto_elem_t *ctx, const char *formato, ...)
{
    if (!fr_listando(ctx)) return;
    va_list args;
    va_start(args, formato);
    vfprintf(ctx->listado, formato, args);
    va_end(args);
}

// Repeats the body of fr_imprime because a variable argument list cannot be handed on to another
// function with an ellipsis. The line end is written apart, so formats passed here carry none.
void fr_imprime_linea(const fr_contexto_elem_t *ctx, const char *formato, ...)
{
    if (!fr_listando(ctx)) return;
    va_list args;
    va_start(args, formato);
    vfprintf(ctx->listado, formato, args);
    va_end(args);
    fputs("\r\n", ctx->listado);
}

// ---- decoding
static void lee_doubles(fr_buffer_t *buf, int32_t n, double *destino, const char *que)
{
    // Values nobody wants are still stepped over: the record has no field offsets, so whatever
    // follows is found only if the read position has advanced by n doubles.
    if (destino == NULL) {
        fr_salta_doubles(n, buf);
        return;
    }
    for (int32_t i = 0; i < n; i++) {
        destino[i] = fr_lee_double(buf);
        FR_ASERTO_TEXTO(!std::isnan(destino[i]), que);
    }
}

// The per-hypothesis markers and the mass marker of 0xFFFF and 0x0000.
static void lee_cargas_y_masa(fr_buffer_t *buf, const fr_opciones_lectura_t *op, const vars_locel_t *vars,
                              datos_elem_t *datos)
{
    // The markers are read for each hypothesis even with no eload. A row without values is zeroed,
    // so the caller's array never keeps figures of an earlier element; hypothesis 2 of 6 variables
    // starts at eload[12].
    for (uint16_t h = 0; h < op->numhip; h++) {
        const uint16_t tipo = fr_lee_ushort(buf);
        FR_ASERTO(tipo == 0xffff || tipo == 0);
        double *fila = datos->eload != NULL ? datos->eload + (size_t)h * vars->nevab : NULL;
        if (tipo == MARCA_CON_VALORES) lee_doubles(buf, vars->nevab, fila, "!_isnan(DatosElem->eload[pos])");
        else if (fila != NULL) memset(fila, 0, vars->nevab * sizeof(double));
    }
    // Without masses the file has no mass marker at all, so op->masas must agree with the file or
    // the reading loses its place.
    if (!op->masas) return;
    const uint16_t tipo = fr_lee_ushort(buf);
    FR_ASERTO(tipo == 0xffff || tipo == 0);
    if (tipo == MARCA_CON_VALORES) lee_doubles(buf, tam_msim(vars->nevab), datos->emasa, "emasa");
    else if (datos->emasa != NULL) memset(datos->emasa, 0, (size_t)tam_msim(vars->nevab) * sizeof(double));
}

static void fr_imprime_uso(const fr_opciones_lectura_t *op, const fr_uso_sst_t *u)
{
    // A use record has no kind and so no context of its own; this one carries just the channel and
    // the switch that the listing functions look at.
    fr_contexto_elem_t ctx{};
    ctx.listado = op->listado;
    ctx.listar = op->listar;
    if (!fr_listando(&ctx)) return;
    fr_imprime_linea(&ctx, "Uso %hu de la subestructura %hu", u->uso, u->sst);
    fr_imprime(&ctx, "\tTipo=");
    if (u->tipo == SST_PANTALLA) fr_imprime_linea(&ctx, "Pantalla");
    else if (u->tipo == SST_LOSA) fr_imprime_linea(&ctx, "Losa");
    else {
        FR_ERROR_INTERNO("Tipo de subestructura desconocido");
        fr_imprime_linea(&ctx, "%s", "");
    }
    fr_imprime_linea(&ctx, "\tNumVarTotal=%lu", (unsigned long)u->NumVarTotal);
    if (u->desplazado) fr_imprime_linea(&ctx, "\tOffset=(%12.8f, %12.8f, %12.8f)", u->x, u->y, u->z);
}

// Reads the fields in file order, then widens the limits, clears the matrices and lists the use.
// datos->tipo must already be set, as it decides whether the three offset values are read.
static void lee_uso(fr_buffer_t *buf, const fr_opciones_lectura_t *op, const vars_locel_t *vars, datos_elem_t *datos)
{
    fr_uso_sst_t *u = &datos->usoSST;
    u->sst = fr_lee_ushort(buf);
    const uint32_t var_total_leido = fr_lee_ulong(buf);
    FR_ASERTO(var_total_leido > 0);
    u->NumVarTotal = var_total_leido;
    u->uso = fr_lee_ushort(buf);
    u->tipo = fr_lee_ushort(buf);
    FR_ASERTO_TEXTO(u->tipo == SST_PANTALLA || u->tipo == SST_LOSA,
                    "DatosElem->usoSST.tipo == SST_PANTALLA || DatosElem->usoSST.tipo == SST_LOSA");
    const uint16_t numhip = op->numhip;
    FR_ASERTO(numhip <= FR_MAX_HIP);
    for (uint16_t h = 0; h < numhip; h++) {
        const double c = fr_lee_double(buf);
        // Coefficients past FR_MAX_HIP are read but not stored, which keeps both the array within
        // its bounds and the buffer in step with the record.
        if (h < FR_MAX_HIP) u->coef[h] = c;
    }
    if (datos->tipo == FR_USO_SST_MOVIDO) {
        u->x = fr_lee_double(buf);
        u->y = fr_lee_double(buf);
        u->z = fr_lee_double(buf);
        u->desplazado = CIERTO;
        // From here on the offset flag alone tells a moved use from a fixed one; fr_graba_elemento
        // picks the written code from that flag.
        datos->tipo = FR_USO_SST;
    }
    if (op->front_lim_SST != NULL) {
        FR_ASERTO_TEXTO(op->front_lim != NULL, "front_lim_SST == NULL");
        FR_ASERTO_TEXTO(u->sst >= 1 && u->sst <= op->num_lim_SST, "DatosElem->usoSST.sst <= num_lim_SST");
        if (op->front_lim != NULL && u->sst >= 1 && u->sst <= op->num_lim_SST) {
            const front_lim_t &l = op->front_lim_SST[u->sst - 1];
            const double dx = u->desplazado ? u->x : 0., dy = u->desplazado ? u->y : 0., dz = u->desplazado ? u->z : 0.;
            // Two opposite corners are enough because a translation keeps the box parallel to the
            // axes: x limits 0 and 5 with an offset of 10 widen front_lim to 10 and 15.
            fr_amplia_limites(l.xmin + dx, l.ymin + dy, l.zmin + dz, op->front_lim);
            fr_amplia_limites(l.xmax + dx, l.ymax + dy, l.zmax + dz, op->front_lim);
        }
    }
    // the condensed matrices live in the matrix file, not built yet: zeros
    if (datos->estif != NULL) {
        memset(datos->estif, 0, (size_t)tam_msim(vars->nevab) * sizeof(double));
        FR_ASERTO_TEXTO(datos->eload != NULL, "DatosElem->eload != NULL");
        if (datos->eload != NULL) memset(datos->eload, 0, (size_t)op->numhip * vars->nevab * sizeof(double));
        if (op->masas) {
            FR_ASERTO_TEXTO(datos->emasa != NULL, "DatosElem->emasa != NULL");
            if (datos->emasa != NULL) memset(datos->emasa, 0, (size_t)tam_msim(vars->nevab) * sizeof(double));
        }
    } else {
        // The caller gives the arrays together or not at all: estif decides, and without it eload
        // and emasa are expected to be NULL.
        FR_ASERTO_TEXTO(datos->eload == NULL, "DatosElem->eload == NULL");
        FR_ASERTO_TEXTO(datos->emasa == NULL, "DatosElem->emasa == NULL");
    }
    fr_imprime_uso(op, u);
}

// Reads the force-point header, lets the kind read its record and work its matrices, then reads
// the loads one by one, applying, keeping and copying each as the options ask. The order is that
// of the bytes in the file and cannot be changed.
static void fr_lee_tipo(fr_buffer_t *buf, const fr_opciones_lectura_t *op, const vars_locel_t *vars, datos_elem_t *datos)
{
    const uint16_t num_esfuerzos = fr_num_esfuerzos_tipo(datos->tipo);
    FR_ASERTO(num_esfuerzos <= 8);
    datos->num_puntos_esf = fr_lee_ushort(buf);
    if (datos->num_puntos_esf > 0) {
        // This value is either the first force position or the announcement of relative positions,
        // in which case the real position comes after them. With 3 points and positions the whole
        // header takes 2 + 4 + 24 + 4 + 4 = 38 bytes.
        int32_t valor = fr_lee_long(buf);
        if (valor == POS_REL_SIGUEN) {
            datos->pos_rel = (double *)mem_calloc(datos->num_puntos_esf, sizeof(double));
            for (uint16_t i = 0; i < datos->num_puntos_esf; i++) datos->pos_rel[i] = fr_lee_double(buf);
            valor = fr_lee_long(buf);
        }
        datos->pos_primer_esf = valor;
        datos->flag_esf[0] = fr_lee_ushort(buf);
        datos->flag_esf[1] = fr_lee_ushort(buf);
    }
    const fr_tipo_elem_t *k = fr_tipo_de_codigo(datos->tipo);
    if (k == NULL) {
        FR_ERROR_INTERNO("Tipo de elemento no disponible");
        // Leaves registro NULL and the rest of the record unread; fr_libera_datos_elem and
        // fr_graba_elemento both check for that.
        return;
    }
    FR_ASERTO_TEXTO(vars->nevab == k->nevab, "vars->nevab == nevab del tipo");
    if (k->num_esfuerzos == 0) FR_ASERTO_TEXTO(datos->num_puntos_esf == 0, "DatosElem->num_puntos_esf == 0");
    fr_contexto_elem_t ctx{};
    ctx.version = op->version;
    ctx.numhip = op->numhip;
    ctx.masas = op->masas;
    ctx.vars = vars;
    ctx.num_puntos_esf = datos->num_puntos_esf;
    // a kind reads exactly its variables: arrays of another size stay out
    const BOOL arrays = vars->nevab == k->nevab;
    ctx.estif = arrays ? datos->estif : NULL;
    ctx.emasa = arrays && op->masas ? datos->emasa : NULL;
    ctx.eload = arrays ? datos->eload : NULL;
    ctx.front_lim = op->front_lim;
    ctx.rotacion_coplanar = op->rotacion_coplanar;
    ctx.copia_compacta = op->copia_compacta;
    if (op->iteraciones != NULL && op->iteraciones->iterAnt != NULL) {
        // the network ends' previous values, for this element only
        const fr_iteraciones_red_t *it = op->iteraciones;
        // Has to come before k->lee and k->calcula, which find the previous values through ctx.
        // The store is loaded again for every element, so its contents hold for the current one
        // only.
        iterant_carga_elemento(it->iterAnt, it->numVar, vars->nevab, vars->locel, it->num_valores, it->valores);
        ctx.iterAnt = it->iterAnt;
    }
    ctx.descripciones = arrays ? op->descripciones : NULL;
    ctx.listado = op->listado;
    ctx.listar = op->listar;
    if (fr_listando(&ctx)) {
        fr_imprime(&ctx, "Num Puntos Esf: %hu", datos->num_puntos_esf);
        if (datos->num_puntos_esf > 0) {
            fr_imprime_linea(&ctx, "    Posicion primer Esf: %ld", (long)datos->pos_primer_esf);
            if (datos->pos_rel != NULL) {
                fr_imprime(&ctx, "Pos. Rel.: ");
                for (uint16_t i = 0; i < datos->num_puntos_esf; i++) fr_imprime(&ctx, "%g ", datos->pos_rel[i]);
                fr_imprime_linea(&ctx, "%s", "");
            }
        } else {
            fr_imprime_linea(&ctx, "%s", "");
        }
    }
    // Zeroed memory, so fields the kind's reader leaves alone are 0 or NULL. At least one byte is
    // asked for, so that a kind with an empty record still asks for a real block.
    datos->registro = mem_calloc(1, k->tam_registro > 0 ? k->tam_registro : 1);
    k->lee(buf, datos->registro, &ctx);
    if (k->calcula != NULL && !op->solo_marco) k->calcula(datos->registro, &ctx);
    // Cleared after calcula and before the loads: aplica_carga adds to these rows, and anything
    // calcula left in them would not survive.
    if (ctx.eload != NULL) memset(ctx.eload, 0, (size_t)op->numhip * k->nevab * sizeof(double));
    // The mass matrix is cleared here only for kinds without calcula; for the others it is left as
    // calcula made it.
    if (ctx.emasa != NULL && k->calcula == NULL) memset(ctx.emasa, 0, (size_t)tam_msim(k->nevab) * sizeof(double));
    const uint16_t num = fr_lee_ushort(buf);
    if (fr_listando(&ctx)) fr_imprime_linea(&ctx, "%hu cargas sobre el elemento:", num);
    FR_ASERTO(datos->datosCargas == NULL);
    // Room for all the loads announced, while num_cargas counts those really kept. It can end
    // lower when an unknown code stops the loop, so walk the array by num_cargas.
    if (op->guarda_cargas && num > 0) datos->datosCargas = (fr_carga_t *)mem_calloc(num, sizeof(fr_carga_t));
    uint16_t compactas = 0;   // loads written to the compact copy
    for (uint16_t i = 0; i < num; i++) {
        fr_carga_t carga{};
        const uint16_t hip = fr_lee_ushort(buf);
        FR_ASERTO(hip < op->numhip);
        carga.hip = hip;
        carga.coefPerm = 1.0;
        if (op->masas) {
            // The byte is a whole percentage: 50 becomes 0.5. Files without masses have no such
            // byte and the coefficient stays 1.
            carga.coefPerm = fr_lee_char(buf) / 100.0;
            FR_ASERTO_TEXTO(carga.coefPerm >= 0. && carga.coefPerm <= 1., "coefPerm >= 0. && coefPerm <= 1.");
        }
        if (fr_listando(&ctx)) {
            fr_imprime(&ctx, "C %u: Hip %hu", (unsigned)i, hip);
            if (op->masas) fr_imprime(&ctx, "(coef. Perm. = %g)", carga.coefPerm);
            fr_imprime(&ctx, " => ");
        }
        if (!k->lee_carga(buf, datos->registro, &carga, &ctx)) break;   // unknown code: the rest unread
        // The test on hip keeps the load from being added past the last row of eload. Such a load
        // is still kept in datosCargas, and fr_graba_elemento then refuses the record.
        if (k->aplica_carga != NULL && hip < op->numhip && !op->solo_marco) k->aplica_carga(datos->registro, &carga, &ctx);
        if (datos->datosCargas != NULL) datos->datosCargas[datos->num_cargas++] = carga;
        // The kind writes its load first and the hypothesis follows, the reverse of the order in
        // the record. Only loads the kind reports as written are counted.
        if (op->copia_compacta && k->copia_compacta != NULL && k->copia_compacta(buf, datos->registro, &carga)) {
            fr_escribe_ushort(hip, buf);
            compactas++;
        }
    }
    // Written even when the count is 0, so that every compact copy of a typed record ends with it.
    if (op->copia_compacta) fr_escribe_ushort(compactas, buf);
}

// The arrays in datos must be set, or NULL, before the call. The result and what hangs from datos
// are released together by fr_libera_datos_elem; for a code of no known group only the location
// vector and the type are filled.
vars_locel_t *fr_lee_elemento(fr_buffer_t *buf, const fr_opciones_lectura_t *op, datos_elem_t *datos)
{
    vars_locel_t *vars = locel_lee(buf, op->version, op->numVarFront);
    const uint16_t tipo = fr_lee_ushort(buf);
    fr_inicia_datos_elem(datos);
    // Stored after the reset, which would otherwise leave FR_SIN_LEER in its place.
    datos->tipo = tipo;
    FR_ASERTO(tipo == 0xffff || tipo == 0xfffe || tipo == 0xfffd || tipo == 0x0000 || tipo == 0xfe01 ||
              tipo == 0xfe02 || tipo == 0xfe03 || tipo == 0xfe04 || tipo == 0xfe05 || tipo == 0xfe06 ||
              tipo == 0xfe07 || tipo == 0xfe08 || tipo == 0xfe09 || tipo == 0xfe0a);
    if (tipo == FR_USO_SST || tipo == FR_USO_SST_MOVIDO) {
        lee_uso(buf, op, vars, datos);
        return vars;
    }
    if (tipo == FR_ELEM_MATRICES) {
        lee_doubles(buf, tam_msim(vars->nevab), datos->estif, "!_isnan(DatosElem->estif[pos])");
        lee_cargas_y_masa(buf, op, vars, datos);
    } else if (tipo == FR_ELEM_NULO) {
        if (datos->estif != NULL) memset(datos->estif, 0, (size_t)tam_msim(vars->nevab) * sizeof(double));
        lee_cargas_y_masa(buf, op, vars, datos);
    } else if (fr_es_codigo_tipo(tipo)) {
        fr_lee_tipo(buf, op, vars, datos);
    }
    // For the six-node triangle, each number of the modified location vector must also be in the
    // plain one. Signs are dropped first, so -17 matches 17.
    if (tipo == FR_CODIGO_TIPO(FR_TRIANG6))
        for (uint16_t i = 0; i < vars->nevab_modificado; i++) {
            const int32_t a = vars->locel_modificado[i] < 0 ? -vars->locel_modificado[i] : vars->locel_modificado[i];
            uint16_t j = 0;
            while (j < vars->nevab && vars->locel[j] != a) j++;
            FR_ASERTO(j < vars->nevab);
        }
    return vars;
}

// datos->tipo must still be the decoded one, since it selects the kind's libera. That runs before
// the record's block is freed because it needs the record to reach what hangs from it. Pointers
// are set to NULL, so a second call with vars NULL frees nothing twice.
void fr_libera_datos_elem(vars_locel_t *vars, datos_elem_t *datos)
{
    if (vars != NULL) locel_libera(vars);
    if (datos == NULL) return;
    if (datos->pos_rel != NULL) mem_free(datos->pos_rel);
    datos->pos_rel = NULL;
    if (datos->registro != NULL) {
        const fr_tipo_elem_t *k = fr_tipo_de_codigo(datos->tipo);
        if (k != NULL && k->libera != NULL) k->libera(datos->registro);
        mem_free(datos->registro);
        datos->registro = NULL;
    }
    if (datos->datosCargas != NULL) mem_free(datos->datosCargas);
    datos->datosCargas = NULL;
    datos->num_cargas = 0;
}

// ---- writing
static void escribe_doubles(const double *v, int32_t n, fr_buffer_t *buf)
{
    // A missing array is written as zeros, so the record keeps the length already counted for it.
    for (int32_t i = 0; i < n; i++) fr_escribe_double(v != NULL ? v[i] : 0.0, buf);
}

// Works in two passes: the first makes every check and adds up the length, the second writes. All
// refusals belong in the first, because once the location vector is out nothing can be taken back.
int32_t fr_graba_elemento(fr_buffer_t *buf, const vars_locel_t *vars, const datos_elem_t *datos, uint16_t numhip,
                          BOOL masas)
{
    if (buf == NULL || vars == NULL || datos == NULL) return -1;
    const uint16_t tipo = datos->tipo;
    const int32_t n = vars->nevab, nm = tam_msim(vars->nevab);
    // The 2 is the type code, so the sums below leave it out. The total is kept in 64 bits until
    // it has been compared with the limit.
    int64_t tam = fr_tam_locel(vars) + 2;
    const fr_tipo_elem_t *k = NULL;
    if (tipo == FR_ELEM_MATRICES || tipo == FR_ELEM_NULO) {
        // For 6 variables, 3 hypotheses and all values present: 8 * 21 = 168 for the stiffness and
        // 3 * (2 + 48) = 150 for the rows, 318 bytes in all.
        tam += (tipo == FR_ELEM_MATRICES ? 8 * nm : 0) + numhip * (2 + (datos->eload != NULL ? 8 * n : 0));
        if (masas) tam += 2 + (datos->emasa != NULL ? 8 * nm : 0);
    } else if (tipo == FR_USO_SST || tipo == FR_USO_SST_MOVIDO) {
        if (numhip > FR_MAX_HIP) return -1;
        // The 10 bytes are sst, NumVarTotal, uso and tipo (2 + 4 + 2 + 2); the 24 are the three
        // doubles of the offset.
        tam += 10 + 8 * numhip + (datos->usoSST.desplazado ? 24 : 0);
    } else if (fr_es_codigo_tipo(tipo)) {
        k = fr_tipo_de_codigo(tipo);
        if (k == NULL || datos->registro == NULL || vars->nevab != k->nevab) return -1;
        if (k->num_esfuerzos == 0 && datos->num_puntos_esf > 0) return -1;
        if (k->comprueba_grabar != NULL && !k->comprueba_grabar(datos->registro, datos->datosCargas, datos->num_cargas))
            return -1;
        // Must match what is written below: 2 for the count, 8 for the position and both flags,
        // and with relative positions 4 for the announcing value plus 8 a point. Three points with
        // positions give 38.
        tam += 2 + (datos->num_puntos_esf > 0 ? 8 + (datos->pos_rel != NULL ? 4 + 8 * datos->num_puntos_esf : 0) : 0);
        tam += k->tam_fichero(datos->registro) + 2;
        for (uint16_t i = 0; i < datos->num_cargas; i++) {
            if (datos->datosCargas[i].hip >= numhip) return -1;
            tam += 2 + (masas ? 1 : 0) + k->tam_carga(datos->registro, &datos->datosCargas[i]);
        }
    } else {
        return -1;
    }
    // the readers load a record into a buffer of this size
    if (tam > FR_TAM_REGISTRO_MAX) return -1;

    fr_escribe_locel(vars, buf);
    if (tipo == FR_USO_SST || tipo == FR_USO_SST_MOVIDO) {
        const fr_uso_sst_t *u = &datos->usoSST;
        fr_escribe_ushort(u->desplazado ? FR_USO_SST_MOVIDO : FR_USO_SST, buf);
        fr_escribe_ushort(u->sst, buf);
        fr_escribe_ulong(u->NumVarTotal, buf);
        fr_escribe_ushort(u->uso, buf);
        fr_escribe_ushort((uint16_t)u->tipo, buf);
        escribe_doubles(u->coef, numhip, buf);
        if (u->desplazado) {
            fr_escribe_double(u->x, buf);
            fr_escribe_double(u->y, buf);
            fr_escribe_double(u->z, buf);
        }
        return (int32_t)tam;
    }
    fr_escribe_ushort(tipo, buf);
    if (k == NULL) {
        if (tipo == FR_ELEM_MATRICES) escribe_doubles(datos->estif, nm, buf);
        for (uint16_t h = 0; h < numhip; h++) {
            // The choice is the same for every hypothesis: with eload present a row of zeros is
            // written in full, so a record read with empty markers may come back longer but with
            // equal values.
            fr_escribe_ushort(datos->eload != NULL ? MARCA_CON_VALORES : MARCA_SIN_VALORES, buf);
            if (datos->eload != NULL) escribe_doubles(datos->eload + (size_t)h * n, n, buf);
        }
        if (masas) {
            fr_escribe_ushort(datos->emasa != NULL ? MARCA_CON_VALORES : MARCA_SIN_VALORES, buf);
            if (datos->emasa != NULL) escribe_doubles(datos->emasa, nm, buf);
        }
        return (int32_t)tam;
    }
    fr_escribe_ushort(datos->num_puntos_esf, buf);
    if (datos->num_puntos_esf > 0) {
        if (datos->pos_rel != NULL) {
            fr_escribe_long(POS_REL_SIGUEN, buf);
            escribe_doubles(datos->pos_rel, datos->num_puntos_esf, buf);
        }
        fr_escribe_long(datos->pos_primer_esf, buf);
        fr_escribe_ushort(datos->flag_esf[0], buf);
        fr_escribe_ushort(datos->flag_esf[1], buf);
    }
    // The kind must write exactly the bytes its tam_fichero counted, and likewise graba_carga and
    // tam_carga: the length returned is the one worked out beforehand.
    k->graba(buf, datos->registro);
    fr_escribe_ushort(datos->num_cargas, buf);
    for (uint16_t i = 0; i < datos->num_cargas; i++) {
        const fr_carga_t *c = &datos->datosCargas[i];
        fr_escribe_ushort(c->hip, buf);
        // Rounded and not truncated: 29 % is read as 0.29, and 0.29 * 100 in doubles falls just
        // under 29, so a plain cast would write 28.
        if (masas) fr_escribe_char((signed char)lround(c->coefPerm * 100.0), buf);
        k->graba_carga(buf, datos->registro, c);
    }
    return (int32_t)tam;
}
