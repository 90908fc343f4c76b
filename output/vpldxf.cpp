// vpldxf.cpp - the DXF writer: the device behind DXF output channels.
#define MODULO_FUENTE "vpldxf (SALIDAS)"

#include "vpldxf.h"

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "plat_fichero.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkfile_renombra.h"
#include "velkftxt.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// Builds a DXF file in memory as three arrays of text lines and puts them on disk when the channel
// closes. Opening loads the template into cabecera, notes where the extents stand and starts the
// TABLES section; layer calls then keep the current layer and colour while the entity code appends
// to entidades and widens the limits in vpldxf_t. Closing gathers the layers into one list, writes
// their table into capas, patches the extents into cabecera and sends cabecera, capas and
// entidades out in that order. A state goes from vpldxf_crea through vpldxf_abre to a close, which
// empties it for another opening, and ends in vpldxf_destruye.
#define SALIDA_DXF_2D 3   // the channel kinds of vplan.h
#define SALIDA_DXF_3D 4

// The position here is the index into lineas_extension and carries meaning: entries 0 and 1 have
// three axes, 2 and 3 have two, and even entries take minima while odd ones take maxima. Both
// comprueba_plantilla and escribe_extensiones count on this order.
static const char *const s_variables[4] = {"$EXTMIN", "$EXTMAX", "$LIMMIN", "$LIMMAX"};

/* ---------------------------------------------------------------- group lines */

static void linea_codigo(array_t *lineas, int c)
{
    // The buffer ends with this call, so the line array has to hold its own copy of the text; the
    // value buffers further down count on the same.
    char b[16];
    // Codes are padded to three places: 0 gives "  0", 10 gives " 10" and 210 gives "210".
    // comprueba_plantilla compares the template with this same padded form.
    snprintf(b, sizeof b, "%3u", static_cast<unsigned>(c));
    arr_AnyadirCADENA(lineas, b);
}

// The three ranges do not overlap, so the order of the tests in vpldxf_grupo is free. Codes such
// as 100 or 240 fall in none of them.
static BOOL es_cadena(int c) { return (c >= 0 && c <= 9) || c == 999; }
static BOOL es_real(int c) { return (c >= 10 && c <= 59) || (c >= 210 && c <= 239); }
static BOOL es_entero(int c) { return c >= 60 && c <= 79; }

// "%.6lf" of the value, exactly as printf rounds it, without printf's cost.
static void formatea_real(double v, char *b, size_t tam)
{
    // to_chars writes no terminator, so one byte is held back for the zero stored at r.ptr.
    auto r = std::to_chars(b, b + tam - 1, v, std::chars_format::fixed, 6);
    // Reached when the digits do not fit in the buffer; snprintf then cuts the number but still
    // ends the string.
    if (r.ec != std::errc()) {
        snprintf(b, tam, "%.6lf", v);
        return;
    }
    *r.ptr = 0;
}

void vpldxf_grupo_cadena(array_t *lineas, int c, const char *valor)
{
    ASERTO(c >= 0);
    ASERTO(es_cadena(c));
    linea_codigo(lineas, c);
    // A NULL value still gives an empty line: a reader takes lines in pairs, and a skipped one
    // would shift the rest of the file.
    arr_AnyadirCADENA(lineas, valor != NULL ? valor : "");
}

void vpldxf_grupo_real(array_t *lineas, int c, double valor)
{
    ASERTO(c >= 0);
    ASERTO(es_real(c));
    // The largest double has 309 digits before the point; with the sign, the point and six
    // decimals that makes 317 characters, so 400 holds any finite value.
    char b[400];
    formatea_real(valor, b, sizeof b);
    linea_codigo(lineas, c);
    arr_AnyadirCADENA(lineas, b);
}

void vpldxf_grupo_entero(array_t *lineas, int c, int valor)
{
    ASERTO(c >= 0);
    ASERTO(es_entero(c));
    char b[16];
    snprintf(b, sizeof b, "%d", valor);
    linea_codigo(lineas, c);
    arr_AnyadirCADENA(lineas, b);
}

// The code alone decides the type read from the argument list, so the caller must pass exactly
// that type: code 40 needs 0.0, since a plain 0 would be read as a double that was not passed.
void vpldxf_grupo(array_t *lineas, int c, ...)
{
    ASERTO(c >= 0);
    ASERTO_PUNTERO(lineas);
    if (lineas == NULL || c < 0) return;
    va_list args;
    va_start(args, c);
    if (es_cadena(c)) {
        vpldxf_grupo_cadena(lineas, c, va_arg(args, const char *));
    } else if (es_real(c)) {
        vpldxf_grupo_real(lineas, c, va_arg(args, double));
    } else if (es_entero(c)) {
        vpldxf_grupo_entero(lineas, c, va_arg(args, int));
    } else {
        // The type of the argument is unknown here, so it is not read.
        ERROR_INTERNO();
        linea_codigo(lineas, c);   // the code line stays without its value
    }
    va_end(args);
}

void vpldxf_comienza_seccion(array_t *lineas, const char *nombre)
{
    vpldxf_grupo_cadena(lineas, 0, "SECTION");
    vpldxf_grupo_cadena(lineas, 2, nombre);
}

void vpldxf_fin_seccion(array_t *lineas) { vpldxf_grupo_cadena(lineas, 0, "ENDSEC"); }

void vpldxf_comienza_tabla(array_t *lineas, const char *nombre, int num_entradas)
{
    vpldxf_grupo_cadena(lineas, 0, "TABLE");
    vpldxf_grupo_cadena(lineas, 2, nombre);
    // The count goes out before the entries, so the caller has to know it when the table starts.
    vpldxf_grupo_entero(lineas, 70, num_entradas);
}

void vpldxf_fin_tabla(array_t *lineas) { vpldxf_grupo_cadena(lineas, 0, "ENDTAB"); }

void vpldxf_entrada_tabla(array_t *lineas, int tipo, ...)
{
    va_list args;
    va_start(args, tipo);
    switch (tipo) {
    case 1: {
        // The arguments are taken into locals one by one because va_arg must follow the order in
        // which the caller passed them.
        const char *nombre = va_arg(args, const char *);
        const char *descripcion = va_arg(args, const char *);
        int alineacion = va_arg(args, int);
        int num_elementos = va_arg(args, int);
        double longitud = va_arg(args, double);
        vpldxf_grupo_cadena(lineas, 0, "LTYPE");
        vpldxf_grupo_cadena(lineas, 2, nombre);
        vpldxf_grupo_entero(lineas, 70, 0);
        vpldxf_grupo_cadena(lineas, 3, descripcion);
        vpldxf_grupo_entero(lineas, 72, alineacion);
        vpldxf_grupo_entero(lineas, 73, num_elementos);
        vpldxf_grupo_real(lineas, 40, longitud);
        // The element lengths come straight from the argument list and must be doubles, as many as
        // num_elementos says; with 0, as vpldxf_abre passes, nothing more is read.
        for (int i = 0; i < num_elementos; i++) vpldxf_grupo_real(lineas, 49, va_arg(args, double));
        break;
    }
    case 2: {
        const char *nombre = va_arg(args, const char *);
        int color = va_arg(args, int);
        const char *tipo_linea = va_arg(args, const char *);
        vpldxf_grupo_cadena(lineas, 0, "LAYER");
        vpldxf_grupo_cadena(lineas, 2, nombre);
        vpldxf_grupo_entero(lineas, 70, 0);
        vpldxf_grupo_entero(lineas, 62, color);
        vpldxf_grupo_cadena(lineas, 6, tipo_linea);
        break;
    }
    case 3: {
        const char *nombre = va_arg(args, const char *);
        const char *fuente = va_arg(args, const char *);
        vpldxf_grupo_cadena(lineas, 0, "STYLE");
        vpldxf_grupo_cadena(lineas, 2, nombre);
        vpldxf_grupo_entero(lineas, 70, 0);
        // Height 0.0 leaves the style without a fixed height, so a TEXT gives its own in group 40.
        vpldxf_grupo_real(lineas, 40, 0.0);
        vpldxf_grupo_real(lineas, 41, 1.0);
        vpldxf_grupo_real(lineas, 50, 0.0);
        vpldxf_grupo_entero(lineas, 71, 0);
        vpldxf_grupo_real(lineas, 42, 0.2);
        vpldxf_grupo_cadena(lineas, 3, fuente);
        vpldxf_grupo_cadena(lineas, 4, "");
        break;
    }
    default:
        ERROR_INTERNO();
        break;
    }
    va_end(args);
}

/* ---------------------------------------------------------------- extents and scale */

static void limites_iniciales(vpldxf_t *s)
{
    // The limits start inside out so that the first point sets both ends: x = 3 makes xmin and
    // xmax 3. An axis nobody touched keeps these values, and escribe_extensiones recognises it by
    // them.
    s->xmin = s->ymin = s->zmin = DBL_MAX;
    s->xmax = s->ymax = s->zmax = -DBL_MAX;
}

void vpldxf_amplia_limites(vpldxf_t *salida, double x, double y, double z)
{
    // Coordinates must come already divided by the scale, since they are compared with file units.
    // The minimum and maximum tests are separate, not else branches, because the first point has
    // to pass both.
    if (x < salida->xmin) salida->xmin = x;
    if (x > salida->xmax) salida->xmax = x;
    if (y < salida->ymin) salida->ymin = y;
    if (y > salida->ymax) salida->ymax = y;
    if (z < salida->zmin) salida->zmin = z;
    if (z > salida->zmax) salida->zmax = z;
}

double vpldxf_escala(const vpldxf_t *salida, double longitud)
{
    ASERTO(salida->divEscalaDxf > 0.);
    // With divisor 2 a length of 5 becomes 2.5. A state that is not open has divisor 0 and gets
    // the length back unchanged instead of a division by zero.
    return salida->divEscalaDxf > 0. ? longitud / salida->divEscalaDxf : longitud;
}

/* ---------------------------------------------------------------- layer names */

// DXF refuses these in table names; a blank is refused by release 12.
static BOOL prohibido_en_tabla(unsigned char c)
{
    // The parameter is unsigned so that bytes from 0x80 up do not turn negative and pass for
    // control characters.
    return c < 0x20 || c == 0x7F || strchr("<>/\\\":;?*|=,` ", c) != NULL;
}

std::string vpldxf_nombre_tabla(const vpldxf_t *salida, const char *nombre)
{
    std::string r;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(nombre != NULL ? nombre : ""); *p; p++) {
        unsigned char c = *p;
        // Conversion comes before the check, so the byte that is tested is the one that reaches
        // the file. "PLANTA 1*" becomes "PLANTA_1_".
        if (salida->paraWindows && c >= 0x80) c = cad_convierte_caracter(c, 1);
        r += prohibido_en_tabla(c) ? '_' : static_cast<char>(c);
    }
    // An empty or NULL name becomes "_", so a layer entry has a name to be referred to by.
    if (r.empty()) r.push_back('_');
    return r;
}

/* ---------------------------------------------------------------- state */

vpldxf_t *vpldxf_crea(void)
{
    // Pointers not set here count on a zeroed block, because vacia frees whatever is not NULL.
    vpldxf_t *s = static_cast<vpldxf_t *>(mem_calloc(1, sizeof(vpldxf_t)));
    s->paraAutocad = CIERTO;
    s->paraWindows = CIERTO;
    limites_iniciales(s);
    // This array lasts as long as the state: vacia just shortens it, and vpldxf_destruye frees it.
    s->puntos_polilinea = arr_Crear(0, elem_PUNTO3D, 0);
    return s;
}

static void libera_capa(void *capa) { capadxf_libera(static_cast<capadxf_t *>(capa)); }

static void libera_lista_capas(array_t **lista)
{
    // The list owns the layer copies it points to, so they are freed along with it.
    if (*lista != NULL) arr_DestruirPunteros(*lista, libera_capa);
    *lista = NULL;
}

static void libera_lineas(array_t **a)
{
    if (*a != NULL) arr_Destruir(*a);
    *a = NULL;
}

// Back to the fresh state, keeping the vertex array.
static void vacia(vpldxf_t *s)
{
    // Runs before opening, after a refused template, after writing and on destruction. Pointers
    // are set to NULL once freed, so running it twice in a row does no harm.
    if (s->ArrayCapasDxf != NULL) dxfarray_destruye(s->ArrayCapasDxf);
    s->ArrayCapasDxf = NULL;
    libera_lista_capas(&s->TodasLasCapasDefinidas);
    if (s->AtributosActuales != NULL) capadxf_libera(s->AtributosActuales);
    s->AtributosActuales = NULL;
    libera_lineas(&s->cabecera);
    libera_lineas(&s->capas);
    libera_lineas(&s->entidades);
    if (s->nombre != NULL) cad_libera(s->nombre);
    s->nombre = NULL;
    // This one was made with new, unlike its neighbours, so it needs delete, which accepts NULL.
    delete s->nombre_capa_dxf;
    s->nombre_capa_dxf = NULL;
    s->phi[0] = 0;
    s->tipoLetra[0] = 0;
    s->paraAutocad = CIERTO;
    s->paraWindows = CIERTO;
    s->colorDistintoAColorCapa = FALSO;
    s->modo_polilinea = FALSO;
    s->es_dxf_3D = FALSO;
    s->divEscalaDxf = 0.;
    s->sin_nombre_usada = FALSO;
    if (s->puntos_polilinea != NULL) arr_Reducir(s->puntos_polilinea, 0);
    limites_iniciales(s);
}

void vpldxf_destruye(vpldxf_t *salida)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return;
    vacia(salida);
    if (salida->puntos_polilinea != NULL) arr_Destruir(salida->puntos_polilinea);
    mem_free(salida);
}

/* ---------------------------------------------------------------- opening */

static void informa_plantilla(const char *comprobacion, int linea)
{
    // The line number comes from the caller, so the report points at the check that failed and not
    // at this helper.
    std::string t = std::string(comprobacion) + ": " + VPLDXF_PLANTILLA;
    error_aserto(t.c_str(), MODULO_FUENTE, linea);
}

// Finds the four extent variables and checks the group lines after each;
// FALSO when one is missing, repeated or not followed by its lines.
static BOOL comprueba_plantilla(vpldxf_t *s)
{
    const array_t *c = s->cabecera;
    uint32_t n = arr_GetNumElementos(c);
    // -1 means not found yet; it shows up both a repeated variable and a missing one.
    for (int v = 0; v < 4; v++) s->lineas_extension[v] = -1;
    for (uint32_t i = 0; i < n; i++) {
        const char *l = arr_GetCADENA(c, i);
        if (l == NULL) continue;
        for (int v = 0; v < 4; v++) {
            if (strcmp(l, s_variables[v]) != 0) continue;
            if (s->lineas_extension[v] != -1) return FALSO;   // a second one would stay unpatched
            s->lineas_extension[v] = static_cast<int32_t>(i);
        }
    }
    for (int v = 0; v < 4; v++) {
        int32_t j = s->lineas_extension[v];
        if (j < 0) return FALSO;
        static const char *const codigos[3] = {" 10", " 20", " 30"};
        int ejes = v < 2 ? 3 : 2;
        if (static_cast<uint32_t>(j + 2 * ejes) >= n) return FALSO;
        for (int e = 0; e < ejes; e++) {
            // Just the code lines are compared; the values between them will be overwritten at
            // closing, so their content does not matter.
            const char *l = arr_GetCADENA(c, static_cast<uint32_t>(j + 1 + 2 * e));
            if (l == NULL || strcmp(l, codigos[e]) != 0) return FALSO;
        }
    }
    return CIERTO;
}

static void copia_acotada(char *destino, size_t tam, const char *origen)
{
    // Longer input is cut to the field: phi keeps 3 characters and tipoLetra 9, plus the
    // terminator. NULL becomes an empty string.
    snprintf(destino, tam, "%s", origen != NULL ? origen : "");
}

BOOL vpldxf_abre(vpldxf_t *salida, const char *path, int32_t divEscala, const char *phi,
                 const char *tipoLetra, BOOL paraAutocad, BOOL paraWindows, int32_t s_salida)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return FALSO;
    ASERTO((s_salida == SALIDA_DXF_3D) || (s_salida == SALIDA_DXF_2D));
    ASERTO(salida->cabecera == NULL);
    ASERTO(salida->modo_polilinea == FALSO);
    ASERTO(path != NULL);
    ASERTO(divEscala > 0);
    // Bad arguments are refused before the state is touched.
    if ((s_salida != SALIDA_DXF_3D && s_salida != SALIDA_DXF_2D) || path == NULL || divEscala <= 0) return FALSO;
    ASERTO(strlen(path) < VELK_MAX_PATH);
    if (strlen(path) >= VELK_MAX_PATH) return FALSO;
    // Anything left from an earlier use goes here, so the first template failure below can return
    // without cleaning up, while the second must free the header it has loaded.
    vacia(salida);
    salida->es_dxf_3D = s_salida == SALIDA_DXF_3D ? CIERTO : FALSO;

    if (!vdir_existe_fichero(VPLDXF_PLANTILLA)) {
        informa_plantilla("existe la plantilla", __LINE__);
        return FALSO;
    }
    salida->cabecera = ftxt_lee_lineas(VPLDXF_PLANTILLA, CIERTO);
    if (!comprueba_plantilla(salida)) {
        informa_plantilla("encontrado == 4", __LINE__);
        vacia(salida);
        return FALSO;
    }

    salida->nombre = cad_duplica(path);
    salida->ArrayCapasDxf = dxfarray_crea();
    salida->TodasLasCapasDefinidas = arr_Crear(0, elem_PUNTERO, 0);
    salida->AtributosActuales = capadxf_crea_vacia();
    capadxf_inicializa(salida->AtributosActuales, CIERTO);
    salida->divEscalaDxf = divEscala;
    ASERTO(phi == NULL || strlen(phi) <= 3);
    copia_acotada(salida->phi, sizeof salida->phi, phi);
    copia_acotada(salida->tipoLetra, sizeof salida->tipoLetra, tipoLetra);
    salida->paraAutocad = paraAutocad;
    salida->paraWindows = paraWindows;
    salida->capas = arr_Crear(0, elem_CADENA, 0);
    salida->entidades = arr_Crear(0, elem_CADENA, 0);
    // Must come after paraWindows is set, because the name conversion reads it.
    salida->nombre_capa_dxf = new std::string(vpldxf_nombre_tabla(salida, "NO_NAME"));

    array_t *c = salida->cabecera;
    // TABLES is opened in cabecera but not closed there: completa adds the LAYER table and the
    // ENDSEC at the start of capas, which follows it in the file.
    vpldxf_comienza_seccion(c, "TABLES");
    vpldxf_comienza_tabla(c, "LTYPE", 1);
    char *descripcion = msg_expande_entorno("#239#");
    // 0 elements means no pattern lengths follow, and the last argument has to stay 0.0 and not 0,
    // since it is read as a double.
    vpldxf_entrada_tabla(c, 1, VPLDXF_TIPO_LINEA, descripcion, 65, 0, 0.0);
    msg_libera(descripcion);
    vpldxf_fin_tabla(c);
    vpldxf_comienza_tabla(c, "STYLE", 1);
    vpldxf_entrada_tabla(c, 3, "STANDARD", salida->tipoLetra);
    vpldxf_fin_tabla(c);
    return CIERTO;
}

/* ---------------------------------------------------------------- layers and current attributes */

static BOOL estado_de_capas(const vpldxf_t *s)
{
    ASERTO_TEXTO(s != NULL, "salida");
    if (s == NULL) return FALSO;
    ASERTO_TEXTO(s->ArrayCapasDxf != NULL, "salida->ArrayCapasDxf");
    ASERTO_TEXTO(s->AtributosActuales != NULL, "salida->AtributosActuales");
    // Layer calls are refused inside a polyline because its vertices are written when it ends,
    // with the layer current then; a change halfway would move the whole polyline.
    ASERTO_TEXTO(!s->modo_polilinea, "!salida->modo_polilinea");
    return s->ArrayCapasDxf != NULL && s->AtributosActuales != NULL && !s->modo_polilinea;
}

void vpldxf_define_capa(vpldxf_t *salida, BYTE numero, const char *nombre, BYTE pluma, BYTE color,
                        BYTE tipo_linea, BYTE extra)
{
    if (!estado_de_capas(salida)) return;
    dxfarray_define_capa(salida->ArrayCapasDxf, numero, nombre, pluma, color, tipo_linea, extra,
                         salida->AtributosActuales);
}

void vpldxf_atributos(vpldxf_t *salida, BYTE capa, BYTE pluma, BYTE color, BYTE tipo_linea, BYTE extra)
{
    if (!estado_de_capas(salida)) return;
    capadxf_t *act = salida->AtributosActuales;
    // act receives the resulting attributes; the name and colour flag below are derived from it,
    // so this call comes first.
    dxfarray_pon_atributos(salida->ArrayCapasDxf, capa, pluma, color, tipo_linea, extra, act);
    *salida->nombre_capa_dxf = vpldxf_nombre_tabla(salida, act->nombre != NULL ? act->nombre : "NO_NAME");
    // By-layer colour needs no colour group on entities. A "no change" colour skips both branches
    // and leaves the flag as it was.
    if (color == VPLAN_PORCAPA) {
        salida->colorDistintoAColorCapa = FALSO;
    } else if (color != VPLAN_NOCAMBIAR) {
        const capadxf_t *de_capa = dxfarray_capa(salida->ArrayCapasDxf, act->numero);
        // For a missing or inactive layer the current colour is compared with itself, which gives
        // FALSO. With layer colour 7 and current colour 3 the flag is set, and entities carry
        // group 62 with 3.
        BYTE color_capa = de_capa != NULL && de_capa->activada ? de_capa->color : act->color;
        salida->colorDistintoAColorCapa = act->color != color_capa ? CIERTO : FALSO;
    }
}

// Adds a layer to the list of all names by its name as written; the first
// definition of a name is kept, a different colour is warned about.
static void anyade_capa(vpldxf_t *s, const capadxf_t *nueva)
{
    // The stored names are already cleaned, so the new one is cleaned before comparing: "A B" and
    // "A*B" both become "A_B" and share one entry.
    std::string nombre = vpldxf_nombre_tabla(s, capadxf_nombre(nueva));
    array_t *lista = s->TodasLasCapasDefinidas;
    uint32_t n = arr_GetNumElementos(lista);
    for (uint32_t i = 0; i < n; i++) {
        const capadxf_t *guardada = static_cast<const capadxf_t *>(arr_GetPuntero(lista, i));
        if (nombre != capadxf_nombre(guardada)) continue;
        if (guardada->color != nueva->color)
            aviso_interno("#1085#", CIERTO, capadxf_nombre(nueva), (int)guardada->color, (int)nueva->color,
                          (int)guardada->color);
        return;
    }
    capadxf_t *copia = capadxf_crea_vacia();
    capadxf_copia(copia, nueva);
    // The copy brings over the name as defined, so the cleaned one is set afterwards; the list
    // then owns the copy.
    capadxf_pon_nombre(copia, nombre.c_str());
    arr_AnyadirPuntero(lista, copia);
}

void vpldxf_cierra_capas(vpldxf_t *salida)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return;
    ASERTO_TEXTO(salida->TodasLasCapasDefinidas != NULL, "salida->TodasLasCapasDefinidas");
    if (!estado_de_capas(salida) || salida->TodasLasCapasDefinidas == NULL) return;
    // Layers join the list in slot order, so within one drawing the table follows the layer
    // numbers and not the order of definition.
    for (int32_t i = 0; i < NUM_MAXIMO_CAPAS; i++) {
        const capadxf_t *capa = dxfarray_capa(salida->ArrayCapasDxf, i);
        if (capa != NULL && capa->activada) anyade_capa(salida, capa);
    }
    // The slots are emptied once their layers are copied, so the next drawing can reuse number 0
    // for another layer.
    dxfarray_vacia(salida->ArrayCapasDxf);
    capadxf_inicializa(salida->AtributosActuales, CIERTO);
    *salida->nombre_capa_dxf = vpldxf_nombre_tabla(salida, "NO_NAME");
    salida->colorDistintoAColorCapa = FALSO;
}

/* ---------------------------------------------------------------- closing */

static void pon_valor(array_t *c, int32_t linea, double v)
{
    char b[400];
    formatea_real(v, b, sizeof b);
    // The value replaces the template's line in place; no line is inserted, so the other stored
    // positions stay valid.
    arr_SetCADENA(c, static_cast<uint32_t>(linea), b);
}

static void escribe_extensiones(vpldxf_t *s)
{
    double mn[3] = {s->xmin, s->ymin, s->zmin}, mx[3] = {s->xmax, s->ymax, s->zmax};
    for (int e = 0; e < 3; e++) {
        // An axis without points is written as 0, so an empty drawing gets zero extents instead of
        // DBL_MAX.
        if (mn[e] == DBL_MAX) mn[e] = 0.;
        if (mx[e] == -DBL_MAX) mx[e] = 0.;
    }
    for (int v = 0; v < 4; v++) {
        const double *valores = (v % 2 == 0) ? mn : mx;
        int ejes = v < 2 ? 3 : 2;
        for (int e = 0; e < ejes; e++) pon_valor(s->cabecera, s->lineas_extension[v] + 2 + 2 * e, valores[e]);
    }
}

// The layer table, the sections' ends and the extents, once the drawing is
// over; false (nothing to write) for a state that was never opened.
static bool completa(vpldxf_t *salida)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return false;
    ASERTO(salida->ArrayCapasDxf != NULL);
    ASERTO(salida->TodasLasCapasDefinidas != NULL);
    ASERTO(salida->AtributosActuales != NULL);
    if (salida->ArrayCapasDxf == NULL || salida->TodasLasCapasDefinidas == NULL ||
        salida->AtributosActuales == NULL || salida->cabecera == NULL || salida->nombre == NULL)
        return false;
    if (salida->modo_polilinea) {   // an open polyline never reaches the file half made
        ASERTO_TEXTO(!salida->modo_polilinea, "!salida->modo_polilinea");
        // Must be cleared before vpldxf_cierra_capas, which refuses to work while a polyline is
        // open.
        salida->modo_polilinea = FALSO;
    }
    vpldxf_cierra_capas(salida);
    array_t *lista = salida->TodasLasCapasDefinidas;
    // Done after the flush, so a drawing's own layer called NO_NAME keeps its definition;
    // otherwise the entry gets colour 7.
    if (salida->sin_nombre_usada) {   // entities drawn before any layer was chosen
        capadxf_t *sin_nombre = capadxf_crea(CIERTO, "NO_NAME", 7);
        anyade_capa(salida, sin_nombre);
        capadxf_libera(sin_nombre);
    }
    // Counted after NO_NAME has had its chance to join, because the number goes into the table's
    // head.
    int32_t num_capas_definidas = static_cast<int32_t>(arr_GetNumElementos(lista));
    ASERTO(num_capas_definidas > 0);

    array_t *c = salida->capas;
    vpldxf_comienza_tabla(c, "LAYER", num_capas_definidas);
    for (int32_t i = 0; i < num_capas_definidas; i++) {
        const capadxf_t *capa = static_cast<const capadxf_t *>(arr_GetPuntero(lista, static_cast<uint32_t>(i)));
        vpldxf_entrada_tabla(c, 2, capadxf_nombre(capa), (int)capa->color, VPLDXF_TIPO_LINEA);
    }
    vpldxf_fin_tabla(c);
    vpldxf_fin_seccion(c);   // TABLES
    vpldxf_comienza_seccion(c, "BLOCKS");
    vpldxf_fin_seccion(c);
    // The section opens as the last lines of capas, and its ENDSEC goes to the end of entidades,
    // so the entities fall between them.
    vpldxf_comienza_seccion(c, "ENTITIES");
    vpldxf_fin_seccion(salida->entidades);
    vpldxf_grupo_cadena(salida->entidades, 0, "EOF");
    escribe_extensiones(salida);

    return true;
}

// Each line with its CR LF through the buffer; false at the first short write.
static bool escribe_lineas_comprobando(const array_t *lineas, FILE *f, std::string &bufer)
{
    const uint32_t n = arr_GetNumElementos(lineas);
    for (uint32_t i = 0; i < n; i++) {
        const char *l = arr_GetCADENA(lineas, i);
        if (l != NULL) bufer += l;
        bufer += "\r\n";
        // Written out in pieces of about 1 MiB; what is below that stays in the buffer for the
        // next array, and escribe_fichero writes the final rest.
        if (bufer.size() >= (1u << 20)) {
            if (std::fwrite(bufer.data(), 1, bufer.size(), f) != bufer.size()) return false;
            bufer.clear();
        }
    }
    return true;
}

// The file written from the completed lines; false with the errno in *error.
static bool escribe_fichero(vpldxf_t *salida, int *error)
{
    int e = 0;
    // The file takes its name only once it is whole; a temporary beside it
    // that a failed write leaves is removed.
    const std::string temporal = std::string(salida->nombre) + "$";
    if (vdir_existe_fichero(temporal.c_str())) vdir_remove(temporal.c_str());
    FILE *f = lc_fopen_sin_control(temporal.c_str(), "wb");
    bool bien = f != NULL;
    // errno is saved at once, before a later call can change it.
    if (!bien) e = errno;
    if (bien) {
        std::string bufer;
        bufer.reserve(1u << 20 | 4096);
        bien = escribe_lineas_comprobando(salida->cabecera, f, bufer) &&
               escribe_lineas_comprobando(salida->capas, f, bufer) &&
               escribe_lineas_comprobando(salida->entidades, f, bufer) &&
               (bufer.empty() || std::fwrite(bufer.data(), 1, bufer.size(), f) == bufer.size());
        // The data is synced before the rename, so that the final name does not point at content
        // still waiting to reach the disk.
        if (bien && plat_sincroniza(f) != 0) bien = false;
        if (!bien) e = errno;
        // fclose comes first in the test so that it runs after a failed write too; its own error
        // counts just when nothing failed before.
        if (std::fclose(f) != 0 && bien) bien = false, e = errno;
    }
    if (bien && fich_renombra_comprobando(temporal.c_str(), salida->nombre) != 0) bien = false, e = errno;
    if (!bien && vdir_existe_fichero(temporal.c_str())) vdir_remove(temporal.c_str());
    // This frees salida->nombre, so the rename and clean-up above must come first.
    vacia(salida);
    // A short write may leave errno at 0; EIO then stands in, so a failure does not report 0.
    if (!bien && error != NULL) *error = e != 0 ? e : EIO;
    return bien;
}

BOOL vpldxf_cierra_comprobando(vpldxf_t *salida, int *error)
{
    if (error != NULL) *error = 0;
    if (!completa(salida)) {
        // A state that was not open gives EINVAL and is not emptied.
        if (error != NULL) *error = EINVAL;
        return FALSO;
    }
    int e = 0;
    const bool bien = escribe_fichero(salida, &e);
    if (error != NULL) *error = e;
    return bien ? CIERTO : FALSO;
}

BOOL vpldxf_cierra(vpldxf_t *salida)
{
    if (!completa(salida)) return FALSO;
    // Copied now because escribe_fichero empties the state, and the warning below still needs the
    // name.
    const std::string nombre = salida->nombre;
    int e = 0;
    if (escribe_fichero(salida, &e)) return CIERTO;
    aviso_interno("#2465#", CIERTO, nombre.c_str(), strerror(e != 0 ? e : EIO));
    return FALSO;
}
