// defplano_opc.cpp - the beam sheets' option files ENVOLVEN.PLT and
// ETIQUETA.PLT (defplano_opc.h).
#define MODULO_FUENTE "defplano_opc (PLANOS)"
#include "defplano_opc.h"

#include <cstdio>
#include <cstring>
#include <functional>

#include "tipopl.h"
#include "tpltxt.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

static const int16_t PEQUENYO = 1, NORMAL = 2;

static const char *const s_grosores[5] = {"muy_fina", "fina", "normal", "gruesa", "muy_gruesa"};
static const char *const s_tamanyos[5] = {"muy_pequenyo", "pequenyo", "normal", "grande", "muy_grande"};
static const char *const s_longitudes[3] = {"con_Longitud_Total", "con_longitud_desde_cara", "con_longitud_desde_eje"};

/* ---------------------------------------------------------------- reading */

typedef struct lector_opc_t {
    tpl_lector_t l;
    int32_t linea_palabra_mala;   // the first thickness or size word read as normal, 0 none
} lector_opc_t;

static BOOL escala(lector_opc_t *r, const char *const *palabras, int16_t *v, const char *que)
{
    *v = NORMAL;
    char buf[80];
    const int32_t linea = r->l.linea;
    if (!tlec_linea(&r->l, buf, sizeof buf, que)) return FALSO;
    for (int16_t i = 0; i < 5; i++)
        if (cad_cadenas_iguales_may_o_min(buf, palabras[i])) {
            *v = i;
            return CIERTO;
        }
    if (r->linea_palabra_mala == 0) r->linea_palabra_mala = linea;
    return CIERTO;
}
static BOOL grosor(lector_opc_t *r, int16_t *v) { return escala(r, s_grosores, v, "un grosor de l\xA1nea"); }
static BOOL tamanyo(lector_opc_t *r, int16_t *v) { return escala(r, s_tamanyos, v, "un tama\xA4o de texto"); }
static BOOL flag(lector_opc_t *r, const char *nombre, int16_t *v)
{
    char si[64], no[64];
    snprintf(si, sizeof si, "con_%s", nombre);
    snprintf(no, sizeof no, "sin_%s", nombre);
    return tlec_palabra(&r->l, si, no, v);
}

static BOOL version(lector_opc_t *r, int32_t actual)
{
    int64_t v = 0;
    if (!tlec_entero_ln(&r->l, 0, UINT16_MAX, &v, "la versi\xA2n")) return FALSO;
    if (v > actual) return tlec_falla_en(&r->l, 1, "versi\xA2n %lld, posterior a la %d", (long long)v, (int)actual);
    r->l.version = (int32_t)v;
    return CIERTO;
}

static BOOL lee_envolventes(lector_opc_t *r, defplano_envolventes_t *o)
{
    BOOL ok = version(r, DEFPLANO_VERSION_ENVOLVENTES) && tamanyo(r, &o->tam_1) && tamanyo(r, &o->tam_2) &&
              tamanyo(r, &o->tam_3) && tamanyo(r, &o->tam_4);
    for (int k = 0; k < 5 && ok; k++) ok = grosor(r, &o->grosor[k]);
    return ok;
}

static BOOL lee_etiquetas(lector_opc_t *r, defplano_etiquetas_t *o)
{
    int64_t ancho = 0, alto = 0;
    BOOL ok = version(r, DEFPLANO_VERSION_ETIQUETAS) && tlec_entero(&r->l, 0, UINT16_MAX, &ancho, "el ancho del recuadro") &&
              tlec_entero_ln(&r->l, 0, UINT16_MAX, &alto, "el alto del recuadro");
    o->anchoRecuadro = (uint16_t)ancho;
    o->altoRecuadro = (uint16_t)alto;
    ok = ok && grosor(r, &o->e2_grosor) && grosor(r, &o->e3_grosor) && grosor(r, &o->e5_grosor) &&
         grosor(r, &o->e9_grosor) && grosor(r, &o->e7_grosor);
    ok = ok && tamanyo(r, &o->e1_tam) && tamanyo(r, &o->e4_tam) && tamanyo(r, &o->e6_tam) && tamanyo(r, &o->e8_tam) &&
         tamanyo(r, &o->e10_tam) && tamanyo(r, &o->e11_tam) && tamanyo(r, &o->e12_tam);
    ok = ok && flag(r, "acotarLuzAEjes", &o->acotarLuzAEjes) &&
         flag(r, "acotarLuzACarasInteriores", &o->acotarLuzACarasInteriores) &&
         flag(r, "acotarLuzACarasExteriores", &o->acotarLuzACarasExteriores) &&
         flag(r, "descripcionMontaje", &o->descripcionMontaje) && flag(r, "longitudMontaje", &o->longitudMontaje) &&
         flag(r, "longitudPrimerPositivo", &o->longitudPrimerPositivo);
    char buf[50];
    const int32_t linea = r->l.linea;
    if (!ok || !tlec_linea(&r->l, buf, sizeof buf, "la longitud de las barras")) return FALSO;
    for (int32_t k = 0; k < 3; k++)
        if (strcmp(buf, s_longitudes[k]) == 0) {
            o->longitudBarras = k;
            return CIERTO;
        }
    return tlec_falla_en(&r->l, linea, "se esperaba \"%s\", \"%s\" o \"%s\"", s_longitudes[0], s_longitudes[1],
                         s_longitudes[2]);
}

// Runs leer over the bytes; FALSO (error filled) when refused.
static BOOL lee_texto(const char *texto, size_t tam, const char *nombre, tpl_error_t *error, int32_t *mala,
                      const std::function<BOOL(lector_opc_t *)> &leer)
{
    lector_opc_t r = {};
    tlec_inicia(&r.l, texto, tam, nombre, error);
    const BOOL ok = leer(&r) && !r.l.fallo;
    if (mala != NULL) *mala = r.linea_palabra_mala;
    return ok;
}

// The file read with leer; a missing file leaves the defaults quietly, a
// refused one with one warning.
static BOOL lee_fichero(const char *ruta, const std::function<BOOL(lector_opc_t *)> &leer,
                        const std::function<void()> &defecto)
{
    defecto();
    if (!vdir_existe_fichero(ruta)) return CIERTO;
    size_t tam = 0;
    char *texto = tpl_lee_bytes(ruta, &tam);
    if (texto == NULL) {
        aviso_interno("No se puede leer %s; se usan las opciones por defecto", FALSO, ruta);
        return FALSO;
    }
    tpl_error_t e = {};
    int32_t mala = 0;
    const BOOL ok = lee_texto(texto, tam, ruta, &e, &mala, leer);
    mem_free(texto);
    if (!ok) {
        defecto();
        aviso_interno("%s, l\xA1nea %d: %s; se usan las opciones por defecto", FALSO, e.fichero, (int)e.linea, e.motivo);
        return FALSO;
    }
    if (mala > 0)
        aviso_interno("%s, l\xA1nea %d: un grosor o un tama\xA4o desconocido se lee como \"normal\"", FALSO, ruta,
                      (int)mala);
    return CIERTO;
}

void defplano_envolventes_defecto(defplano_envolventes_t *o)
{
    o->tam_1 = PEQUENYO;
    for (int16_t &g : o->grosor) g = NORMAL;
    o->tam_2 = o->tam_3 = o->tam_4 = NORMAL;
}

void defplano_etiquetas_defecto(defplano_etiquetas_t *o)
{
    o->anchoRecuadro = 95;
    o->altoRecuadro = 70;
    o->e1_tam = o->e4_tam = o->e6_tam = o->e8_tam = o->e10_tam = o->e11_tam = o->e12_tam = NORMAL;
    o->e2_grosor = o->e3_grosor = o->e5_grosor = o->e7_grosor = o->e9_grosor = NORMAL;
    o->acotarLuzAEjes = CIERTO;
    o->acotarLuzACarasInteriores = o->acotarLuzACarasExteriores = FALSO;
    o->longitudBarras = LONGITUD_TOTAL;
    o->descripcionMontaje = o->longitudMontaje = o->longitudPrimerPositivo = CIERTO;
}

BOOL defplano_lee_envolventes_texto(const char *texto, size_t tam, const char *nombre, defplano_envolventes_t *o,
                                    tpl_error_t *error)
{
    defplano_envolventes_defecto(o);
    defplano_envolventes_t leido = *o;
    if (!lee_texto(texto, tam, nombre, error, NULL, [&](lector_opc_t *r) { return lee_envolventes(r, &leido); }))
        return FALSO;
    *o = leido;
    return CIERTO;
}

BOOL defplano_lee_etiquetas_texto(const char *texto, size_t tam, const char *nombre, defplano_etiquetas_t *o,
                                  tpl_error_t *error)
{
    defplano_etiquetas_defecto(o);
    defplano_etiquetas_t leido = *o;
    if (!lee_texto(texto, tam, nombre, error, NULL, [&](lector_opc_t *r) { return lee_etiquetas(r, &leido); }))
        return FALSO;
    *o = leido;
    return CIERTO;
}

BOOL defplano_lee_envolventes(defplano_envolventes_t *o)
{
    ASERTO_TEXTO(o != NULL, "(envolventes) != NULL");
    if (o == NULL) return FALSO;
    return lee_fichero(
        DEFPLANO_FICHERO_ENVOLVENTES, [&](lector_opc_t *r) { return lee_envolventes(r, o); },
        [&] { defplano_envolventes_defecto(o); });
}

BOOL defplano_lee_etiquetas(defplano_etiquetas_t *o)
{
    ASERTO_TEXTO(o != NULL, "(etiquetas) != NULL");
    if (o == NULL) return FALSO;
    return lee_fichero(
        DEFPLANO_FICHERO_ETIQUETAS, [&](lector_opc_t *r) { return lee_etiquetas(r, o); },
        [&] { defplano_etiquetas_defecto(o); });
}

/* ---------------------------------------------------------------- writing */

static BOOL en_escala(int16_t v) { return v >= 0 && v <= 4; }

char *defplano_texto_envolventes(const defplano_envolventes_t *o)
{
    const int16_t t[4] = {o->tam_1, o->tam_2, o->tam_3, o->tam_4};
    for (int16_t v : t)
        if (!en_escala(v)) return NULL;
    for (int16_t v : o->grosor)
        if (!en_escala(v)) return NULL;
    tpl_texto_t x = {};
    ttex_printf(&x, "%hu\t\n", (unsigned short)DEFPLANO_VERSION_ENVOLVENTES);
    for (int16_t v : t) ttex_printf(&x, "%s\n", s_tamanyos[v]);
    for (int16_t v : o->grosor) ttex_printf(&x, "%s\n", s_grosores[v]);
    char *s = cad_duplica(x.s);
    ttex_libera(&x);
    return s;
}

char *defplano_texto_etiquetas(const defplano_etiquetas_t *o)
{
    const int16_t g[5] = {o->e2_grosor, o->e3_grosor, o->e5_grosor, o->e9_grosor, o->e7_grosor};
    const int16_t t[7] = {o->e1_tam, o->e4_tam, o->e6_tam, o->e8_tam, o->e10_tam, o->e11_tam, o->e12_tam};
    for (int16_t v : g)
        if (!en_escala(v)) return NULL;
    for (int16_t v : t)
        if (!en_escala(v)) return NULL;
    if (o->longitudBarras < LONGITUD_TOTAL || o->longitudBarras > LONGITUD_DESDE_EJE) return NULL;
    tpl_texto_t x = {};
    ttex_printf(&x, "%hu\t\n%d %d\t; Recuadro mm\n", (unsigned short)DEFPLANO_VERSION_ETIQUETAS, (int)o->anchoRecuadro,
                (int)o->altoRecuadro);
    for (int16_t v : g) ttex_printf(&x, "%s\n", s_grosores[v]);
    for (int16_t v : t) ttex_printf(&x, "%s\n", s_tamanyos[v]);
    const struct {
        const char *nombre;
        int16_t v;
    } flags[6] = {{"acotarLuzAEjes", o->acotarLuzAEjes},
                  {"acotarLuzACarasInteriores", o->acotarLuzACarasInteriores},
                  {"acotarLuzACarasExteriores", o->acotarLuzACarasExteriores},
                  {"descripcionMontaje", o->descripcionMontaje},
                  {"longitudMontaje", o->longitudMontaje},
                  {"longitudPrimerPositivo", o->longitudPrimerPositivo}};
    for (const auto &f : flags) ttex_printf(&x, "%s_%s\n", f.v ? "con" : "sin", f.nombre);
    ttex_printf(&x, "%s\n", s_longitudes[o->longitudBarras]);
    char *s = cad_duplica(x.s);
    ttex_libera(&x);
    return s;
}

static BOOL graba(const char *ruta, char *texto)
{
    if (texto == NULL) return FALSO;
    const size_t n = strlen(texto);
    vdir_crea_directorios_de_fichero(ruta);
    char *temporal = NULL;
    FILE *f = fich_abre_temporal(ruta, "wb", &temporal);
    const BOOL ok = f != NULL && fwrite(texto, 1, n, f) == n;
    cad_libera(texto);
    if (!ok) {
        if (f != NULL) lc_fclose(f);
        if (temporal != NULL) {
            vdir_remove(temporal);
            cad_libera(temporal);
        }
        return FALSO;
    }
    fich_cierra_sustituyendo(f, temporal, ruta);
    cad_libera(temporal);
    return CIERTO;
}

BOOL defplano_graba_envolventes(const defplano_envolventes_t *o)
{
    ASERTO_TEXTO(o != NULL, "(envolventes) != NULL");
    return o != NULL && graba(DEFPLANO_FICHERO_ENVOLVENTES, defplano_texto_envolventes(o));
}

BOOL defplano_graba_etiquetas(const defplano_etiquetas_t *o)
{
    ASERTO_TEXTO(o != NULL, "(etiquetas) != NULL");
    return o != NULL && graba(DEFPLANO_FICHERO_ETIQUETAS, defplano_texto_etiquetas(o));
}
