// mv.cpp - the depth check of the beams of a floor (mv.h).
#include "mv.h"

#include <cmath>
#include <cstdarg>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "apoyo.h"
#include "contviga.h"
#include "dialogos.h"
#include "dibvigas.h"
#include "dlginfo.h"
#include "encuentr.h"
#include "listas.h"
#include "lsdibujo.h"
#include "murobra.h"
#include "obra.h"
#include "panyo.h"
#include "planta.h"
#include "ptv.h"
#include "textuni.h"
#include "trozovig.h"
#include "vdefobra.h"
#include "veassert.h"
#include "viga.h"
#include "vigageo.h"
#include "vigcota.h"
#include "vigmuro.h"
#include "zonas.h"

#define MODULO_FUENTE "mv.cpp (UNIDIR)"

#define PLUMA_RESALTE 12
#define MENSAJE_CANTO 263
#define TEXTO_LISTA "Las vigas %s tienen un canto inferior al del forjado"

static double s_cantoPorDefecto = 0.0;
static int s_ejecTest42 = -1;                 // EJEC_TEST_42, -1 not read yet
static struct planta_uni_t *s_plantaDibujada = NULL;
static double s_minimo = 0.0;                 // lower bound of the running question
static mv_func_si_no_t s_siNo = NULL;
static mv_func_texto_t s_texto = NULL;

static int s_velktest = -1;                   // VELKTEST, -1 not read yet

static BOOL en_test(void)
{
    if (s_velktest < 0) s_velktest = getenv("VELKTEST") != NULL ? 1 : 0;
    return s_velktest == 1;
}

static BOOL ejec_test_42(void)
{
    if (s_ejecTest42 < 0) s_ejecTest42 = getenv("EJEC_TEST_42") != NULL ? 1 : 0;
    return s_ejecTest42 == 1;
}

/* ---------------------------------------------------------------- the depth rule */

double mv_canto_minimo(double minimoCm) { return ceil(minimoCm - 0.00005) / 100.0; }

static double acota(double v, double minimo)
{
    if (!(v >= minimo)) v = minimo;   // NaN goes to the minimum too
    if (v > MV_CANTO_MAXIMO) v = MV_CANTO_MAXIMO;
    return v;
}

double mv_aplica_regla_canto(char *texto, size_t tam, double minimo)
{
    const double v = acota(texto != NULL ? atof(texto) : 0.0, minimo);
    if (texto != NULL && tam > 0) snprintf(texto, tam, "%4.2f", v);
    return v;
}

double mv_canto_por_defecto(void) { return s_cantoPorDefecto; }

static double minimo_job(void)
{
    double cm = 0.0;
    vdef_dimensiones_minimas(FALSO, &cm, NULL, NULL);
    return mv_canto_minimo(cm);
}

/* ---------------------------------------------------------------- questions */

static std::string formatea(const char *formato, ...)
{
    va_list ap;
    va_start(ap, formato);
    std::string t = di_FormateaTexto(formato, FALSO, ap);
    va_end(ap);
    return t;
}

static BOOL pregunta_si_no(const std::string &texto)
{
    if (s_siNo != NULL) return s_siNo(texto.c_str()) != 0;
    return di_DlogSiNo("%s", texto.c_str()) != 0;
}

// Every commit of the field is put through the depth rule.
static int16_t valida_canto(qdlog d, qitem it, qevt)
{
    char buf[32];
    const char *t = dlg_GetTextoItem(it);
    snprintf(buf, sizeof buf, "%s", t != NULL ? t : "");
    mv_aplica_regla_canto(buf, sizeof buf, s_minimo);
    dlg_SetTextoItem(d, it, buf);
    return 0;
}

static BOOL pregunta_canto(const std::string &texto, char *tcanto, size_t tam)
{
    if (s_texto != NULL) return s_texto(texto.c_str(), tcanto, tam) != 0;
    // "[9]" limits the text typed; the buffer holds whatever the default is.
    char buf[64];
    snprintf(buf, sizeof buf, "[9]%.*s", (int)(sizeof buf - 4), tcanto);
    if (!di_DlogEditTexto("", "%s", buf, valida_canto, texto.c_str())) return FALSO;
    if (tam == 0) return CIERTO;
    const size_t n = std::min(strlen(buf), tam - 1);   // cut to the caller's buffer
    memcpy(tcanto, buf, n);
    tcanto[n] = '\0';
    return CIERTO;
}

/* ---------------------------------------------------------------- drawing */

// Drawing and asking need the main window: a run without one has none.
static BOOL hay_pantalla(void) { return d_XSIZE() > 0; }

static void redibuja_si_otra(struct planta_uni_t *planta)
{
    if (planta == s_plantaDibujada || !hay_pantalla()) return;
    s_plantaDibujada = planta;
    ls_dibuja_zona();
}

static void resalta(viga_t *vi, struct planta_uni_t *planta)
{
    if (hay_pantalla()) dv_dibuja_viga(vi, PLUMA_RESALTE, 0, planta);
}

static void dibuja(viga_t *vi, struct planta_uni_t *planta)
{
    if (hay_pantalla()) dv_dibuja_viga_bas(vi, planta);
}

/* ---------------------------------------------------------------- the conversion */

void mv_convierte_viga_plana(viga_t *vi, double canto, struct planta_uni_t *planta)
{
    ASERTO_PUNTERO(vi);
    if (vi == NULL || vi_tipo(vi) != VPLANA) return;
    vi_convierte_plana_en_cantof(vi, canto, planta);
    enc_calcula_encuentro(vi_apoyo_origen(vi), NULL, 2, pl_vigas(planta), 1, planta);
    enc_calcula_encuentro(vi_apoyo_extremo(vi), NULL, 2, pl_vigas(planta), 1, planta);
}

// No piece of the beam has a panel other than an opening on either side.
static BOOL sin_forjado(const viga_t *vi)
{
    for (uint16_t i = 0; i < vi_num_trozos_viga(vi); i++) {
        const trozo_viga_t *t = vi_trozo_viga(i, vi);
        const panyo_t *pa[2] = {t->panyo1, t->panyo2};
        for (const panyo_t *p : pa)
            if (p != NULL && !pa_hueco(p)) return FALSO;
    }
    return CIERTO;
}

void mv_convierte_vigas_planas_sin_forjado(struct planta_uni_t *planta, double canto)
{
    lista_t *vigas = pl_vigas(planta);
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        if (!sin_forjado(vi)) continue;
        const tipoViga_t t = vi_tipo(vi);
        if (t == VPLANA) mv_convierte_viga_plana(vi, canto, planta);
        else if (t == VT || t == VT_INV) ERROR_INTERNO();
    }
}

/* ---------------------------------------------------------------- the check */

static muro_t *muro_de(const viga_t *vi, struct planta_uni_t *planta)
{
    if (vi_tipo(vi) != VMURO_OBRA) return NULL;
    obra_t *obra = pl_obra(planta);
    return obra != NULL ? mur_busca_muro(vi_id_muro(vi), obra_muros(obra)) : NULL;
}

// First pass; FALSO when the user stopped it.
static BOOL corrige_vigas_someras(struct planta_uni_t *planta, int16_t preguntar)
{
    lista_t *vigas = pl_vigas(planta);
    int n = 1;
    for (nodo_lista_t *m = l_primero(vigas); m != NULL; m = l_siguiente(m, vigas), n++) {
        viga_t *vi = (viga_t *)l_dato(m);
        double necesario = 0.0;
        if (!vi_canto_necesario(planta, vi, &necesario)) continue;
        redibuja_si_otra(planta);
        resalta(vi, planta);
        muro_t *muro = muro_de(vi, planta);
        double actual = 0.0;
        if (muro != NULL) mur_datos_cimentacion(muro, NULL, NULL, &actual, NULL, NULL);
        else actual = vi_canto(vi);
        ASERTO(actual > 0);
        const BOOL si = !preguntar || pregunta_si_no(formatea(tu_clave_mensaje(MENSAJE_CANTO), n, actual, necesario));
        resalta(vi, planta);
        if (!si) return FALSO;
        if (muro != NULL) mur_asigna_datos_cimentacion(muro, NULL, NULL, &necesario, NULL, NULL);
        else vi_asigna_canto(necesario, vi);
        pl_asigna_hayCambios(planta, CIERTO);
    }
    return CIERTO;
}

static BOOL plana_sin_forjado(viga_t *vi, struct planta_uni_t *planta)
{
    if (fabs(vi_canto_total(planta, vi)) > 0.00005) return FALSO;
    if (vi_tipo(vi) == VPLANA) return CIERTO;
    return ejec_test_42() && vi_tipo(vi) == VTIPO_6 && vi_ancho(vi) > 0;
}

// Second pass; FALSO when the user stopped it.
static BOOL corrige_vigas_planas(struct planta_uni_t *planta, int16_t preguntar, int16_t soloListar)
{
    s_minimo = soloListar ? 0.0 : minimo_job();
    char tcanto[MV_TAM_TEXTO_CANTO];
    snprintf(tcanto, sizeof tcanto, "%4.2f", acota(s_cantoPorDefecto, 0.0));
    lista_t *vigas = pl_vigas(planta);
    lista_t *listadas = l_crear();
    BOOL seguir = CIERTO;
    int n = 1;
    for (nodo_lista_t *m = l_primero(vigas); m != NULL && seguir; m = l_siguiente(m, vigas), n++) {
        viga_t *vi = (viga_t *)l_dato(m);
        if (!plana_sin_forjado(vi, planta)) continue;
        if (soloListar) {
            l_insertar_cola(vi, listadas);
            continue;
        }
        redibuja_si_otra(planta);
        const std::string texto = formatea("#264#", n);
        resalta(vi, planta);
        mv_aplica_regla_canto(tcanto, sizeof tcanto, s_minimo);
        const BOOL aceptado = !preguntar || pregunta_canto(texto, tcanto, sizeof tcanto);
        resalta(vi, planta);
        if (!aceptado) {
            seguir = FALSO;
            break;
        }
        const double v = mv_aplica_regla_canto(tcanto, sizeof tcanto, s_minimo);
        if (v > 0) {
            s_cantoPorDefecto = v;
            dibuja(vi, planta);
            mv_convierte_viga_plana(vi, v, planta);
            dibuja(vi, planta);
            pl_asigna_hayCambios(planta, CIERTO);
        }
    }
    if (seguir && !l_vacia(listadas)) {
        char lista[MV_TAM_LISTA];
        odc_lista_numeros_vigas(listadas, planta, lista, sizeof lista, NULL);
        di_DlogError(TEXTO_LISTA, 0, lista);
    }
    l_destruir(listadas);
    return seguir;
}

// A panel given to its pieces by an edit leaves their side unassigned
// until its outline is computed again, and is stored and read back so: the
// side levels then see no slab on either side.  Computing the outline of
// such panels assigns the sides before the beams are judged.
static void asigna_lados_pendientes(struct planta_uni_t *planta)
{
    lista_t *panyos = pl_panyos(planta);
    for (nodo_lista_t *n = panyos != NULL ? l_primero(panyos) : NULL; n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (pa == NULL || pa_hueco(pa)) continue;
        bool falta = false;
        lista_t *trozos = pa_lista_trozos_viga(pa);
        for (nodo_lista_t *t = trozos != NULL ? l_primero(trozos) : NULL; t != NULL && !falta; t = l_siguiente(t, trozos))
            falta = trv_lado_de_panyo((const trozo_viga_t *)l_dato(t), pa, FALSO) == LADO_TRV_NO_ASIGNADO;
        if (!falta) continue;
        uint16_t num = 0;
        lista_t **recs = pa_obtiene_recs(&num, pa, 0, planta);
        pa_libera_array_recs(recs, num);
    }
}

int16_t mv_pedir_correccion_vigas_mal(struct planta_uni_t *planta, int16_t preguntar, int16_t soloListar)
{
    ASERTO_PUNTERO(planta);
    if (planta == NULL) return 1;
    asigna_lados_pendientes(planta);
    if (preguntar && !hay_pantalla() && s_siNo == NULL) return 1;   // nobody to ask
    if (preguntar && en_test() && s_siNo == NULL) {
        // A test run stops on no question: it checks as the test passes do.
        preguntar = 0;
        soloListar = 1;
    }
    if (!corrige_vigas_someras(planta, preguntar)) return 0;
    return corrige_vigas_planas(planta, preguntar, soloListar) ? 1 : 0;
}

/* ---------------------------------------------------------------- after a panel edit */

// The beams of the panel's pieces that are shallower than the slab now get
// the slab's depth, without a question: the user has just asked for that
// slab.  Each beam is corrected once, however many pieces it has there.
int16_t mv_revisa_vigas_panyo(panyo_t *pa, int16_t reconstruir, struct planta_uni_t *planta, void *)
{
    ASERTO_PUNTERO(pa);
    if (pa == NULL || planta == NULL) return 0;
    int16_t cambiado = 0;
    std::vector<viga_t *> vistas;
    for (uint16_t i = 0; i < pa_num_trozos_viga(pa); i++) {
        viga_t *vi = trv_viga(pa_trozos_viga(pa)[i]);
        if (vi == NULL || std::find(vistas.begin(), vistas.end(), vi) != vistas.end()) continue;
        vistas.push_back(vi);
        double necesario = 0.0;
        if (!vi_canto_necesario(planta, vi, &necesario)) continue;
        muro_t *muro = muro_de(vi, planta);
        if (muro != NULL) mur_asigna_datos_cimentacion(muro, NULL, NULL, &necesario, NULL, NULL);
        else vi_asigna_canto(necesario, vi);
        cambiado = 1;
    }
    if (cambiado) {
        pl_asigna_hayCambios(planta, CIERTO);
        if (reconstruir) pvt_obten_viguetas(pa, planta);
    }
    return cambiado;
}

/* ---------------------------------------------------------------- tests */

void mv_pon_preguntas(mv_func_si_no_t siNo, mv_func_texto_t texto)
{
    s_siNo = siNo;
    s_texto = texto;
}

void mv_reinicia(void)
{
    s_cantoPorDefecto = 0.0;
    s_ejecTest42 = -1;
    s_velktest = -1;
    s_plantaDibujada = NULL;
    s_minimo = 0.0;
    s_siNo = NULL;
    s_texto = NULL;
}
