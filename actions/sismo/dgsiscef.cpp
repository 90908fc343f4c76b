// dgsiscef.cpp - the seismic coefficients per floor dialog (see dgsiscef.h).
//
// Mended fault: the live-load coefficient was shown with one decimal while
// its entry stores two, so 0.25 showed as 0.3 and a pass through the field
// stored 0.3; it is shown with the two decimals it is stored with.
#define MODULO_FUENTE "dgsiscef (SISMO)"
#include "dgsiscef.h"

#include <cstdio>
#include <cstdlib>

#include "bucledlg.h"
#include "dlginfo.h"
#include "herram.h"
#include "listaitm.h"
#include "recurgen.h"
#include "rssismo.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"

// Runs a modal edit of the job's own seismic and floor records. dgsiscef_dialogo copies them,
// repairs values out of range, opens the dialog and copies the snapshots back when the result is
// 0. While it runs, s_datos is how the list callbacks, the item handler and the close check reach
// the job, so it is set before they are attached and cleared after the dialog is freed. The
// direction boxes decide which of the three lists is visible, and the close check tests the
// directions that are switched on.
enum { IT_X = 2, IT_Y = 3, IT_MARCO = 4, IT_SOBRECARGA = 6, IT_LISTA_X = 7, IT_LISTA_Y = 8, IT_LISTA_XY = 9,
       IT_INFO = 10, IT_EFECTOS = 11 };

// The order counts, because texto_grupo is called with small positions and not with these numbers:
// 0 is the title, 1 to 3 the errors of the close check and 4 the information text.
static const uint16_t s_textos[] = {341, 342, 343, 344, 345, 840, 841};

// Holds borrowed pointers only. The one instance is a local of dgsiscef_dialogo, and coef points
// inside sismo, so nothing is freed through it.
typedef struct {
    const struct obraGen *obraGen;
    datosCalc_t *datosCalc;
    const char *path_listado_a_fichero;
    datsismo_t *sismo;
    sismo_coef_t *coef;
} datosSismoCoef_t;

static datosSismoCoef_t *s_datos = NULL;   // the one dialog open

static const char *texto_grupo(int32_t i) { return msg_texto_grupo(i, MODULO_FUENTE, __LINE__); }

/* ---------------------------------------------------------------- preparation */

static void valida(double *coef, double *e1, double *e2, double c0, double e10, double e20)
{
    // The negated tests also catch NaN, for which every comparison is false. A coefficient of 2.5
    // or NaN takes c0, while 0 and 2 themselves are kept.
    if (!(*coef >= 0.0 && *coef <= 2.0)) *coef = c0;
    if (!(*e1 >= 0.0)) *e1 = e10;
    // The two eccentricities have opposite signs: e1 may not be negative and e2 may not be
    // positive; zero suits both.
    if (!(*e2 <= 0.0)) *e2 = e20;
}

void dgsiscef_depura(const obraGen *obraGen)
{
    ASERTO_PUNTERO(obraGen);
    datsismo_t *s = obraGen != NULL ? obraGen_sismo(obraGen) : NULL;
    if (s == NULL) return;
    sismo_coef_t *c = &s->sismo_coef;
    // The defaults must be repaired before the floors, which fall back on them: with a default of
    // 3.0 and a floor at -1, the default becomes 0 and the floor then takes that 0.
    valida(&c->coef_x, &c->excent1_x, &c->excent2_x, 0.0, 0.0, 0.0);
    valida(&c->coef_y, &c->excent1_y, &c->excent2_y, 0.0, 0.0, 0.0);
    const uint32_t n = obraGen_num_plantas(obraGen);
    for (uint32_t i = 0; i < n; i++) {
        datsismo_planta_t *p = obraGen_sismo_planta(obraGen, i);
        if (p == NULL) continue;
        valida(&p->coef_x, &p->excent1_x, &p->excent2_x, c->coef_x, c->excent1_x, c->excent2_x);
        valida(&p->coef_y, &p->excent1_y, &p->excent2_y, c->coef_y, c->excent1_y, c->excent2_y);
    }
}

/* ---------------------------------------------------------------- the lists */

static void *celda(int16_t id, int16_t lin, int16_t col)
{
    // The buffer is shared by all calls, so a returned text lasts only until the next cell is
    // asked for.
    static char t[LI_MAX_TEXTO + 1];
    t[0] = '\0';
    if (s_datos == NULL || lin < 0 || (uint32_t)lin >= obraGen_num_plantas(s_datos->obraGen)) return t;
    const datsismo_planta_t *p = obraGen_sismo_planta(s_datos->obraGen, (uint32_t)lin);
    if (col == 0) {
        char *nombre = obraGen_nombre_planta(s_datos->obraGen, (uint32_t)lin);
        snprintf(t, sizeof t, "%s", nombre != NULL ? nombre : "");
        // The floor name is released here once its text has been copied into the buffer.
        cad_libera(nombre);
    } else if (col == 1 && p != NULL) {
        // Column 1 means Y only in the Y list; in the X list and in the list of both it is X, and
        // column 2 holds Y.
        snprintf(t, sizeof t, "%1.2f", id == IT_LISTA_Y ? p->coef_y : p->coef_x);
    } else if (col == 2 && p != NULL) {
        snprintf(t, sizeof t, "%1.2f", p->coef_y);
    } else if (col > 2 || col < 0) {
        ERROR_INTERNO();
    }
    return t;
}

static void cambia_celda(int16_t id, int16_t lin, int16_t col, void *dato)
{
    if (s_datos == NULL || dato == NULL || lin < 0 || (uint32_t)lin >= obraGen_num_plantas(s_datos->obraGen)) return;
    datsismo_planta_t *p = obraGen_sismo_planta(s_datos->obraGen, (uint32_t)lin);
    if (p == NULL || col == 0) return;
    double v = 0.0;
    // Text that is not a number, or a value outside the open range, is dropped without a message
    // and the old coefficient stays: "0.15" is stored, "0" is ignored.
    if (sscanf((const char *)dato, "%lf", &v) != 1 || !(v > 0.0 && v < 2.0)) return;
    if ((col == 1 && id != IT_LISTA_Y)) p->coef_x = v;
    else if ((col == 1 && id == IT_LISTA_Y) || (col == 2 && id == IT_LISTA_XY)) p->coef_y = v;
}

static void muestra_lista(qdlog dlg)
{
    const BOOL x = s_datos->sismo->sismo_x, y = s_datos->sismo->sismo_y;
    // With neither direction marked this is -1, which matches no list, so the loop hides all
    // three.
    const int16_t visible = x && y ? IT_LISTA_XY : x ? IT_LISTA_X : y ? IT_LISTA_Y : -1;
    for (int16_t id = IT_LISTA_X; id <= IT_LISTA_XY; id++) {
        if (id == visible) dlg_MuestraItem(dlg, dlg_GetItem(dlg, id));
        else dlg_OcultaItem(dlg, dlg_GetItem(dlg, id));
    }
}

/* ---------------------------------------------------------------- items */

static int16_t item(qdlog dlg, qitem it, qevt)
{
    if (s_datos == NULL || it == NULL) return 0;
    datsismo_t *s = s_datos->sismo;
    switch (dlg_GetIdItem(it)) {
    case IT_X:
        // The mark goes straight into the job's record; undoing it on cancel depends on the
        // snapshot taken in dgsiscef_dialogo.
        s->sismo_x = dlg_ItemMarcado(it);
        muestra_lista(dlg);
        break;
    case IT_Y:
        s->sismo_y = dlg_ItemMarcado(it);
        muestra_lista(dlg);
        break;
    case IT_SOBRECARGA: dgsismo_lee_valor(dlg, it, 0.0, 1.0, &s->coef_permanencia_sobrecarga, 2, 20); break;
    case IT_INFO: di_DlogInfo("%s", texto_grupo(4)); break;
    case IT_EFECTOS:
        rssismo_efectos_segundo_orden(dlg, it, s_datos->obraGen, s_datos->datosCalc, s_datos->path_listado_a_fichero,
                                      s);
        break;
    default: break;
    }
    return 0;
}

int16_t dgsiscef_comprueba_fin(qdlog, int16_t resultado)
{
    // A result of 0 or less closes without checks, so bad data cannot stop the user from
    // cancelling.
    if (resultado <= 0 || s_datos == NULL) return 1;
    const datsismo_t *s = s_datos->sismo;
    if (!s->sismo_x && !s->sismo_y) {
        di_DlogError("%s", 0, texto_grupo(1));
        return 0;
    }
    const uint32_t n = obraGen_num_plantas(s_datos->obraGen);
    for (int dir = 0; dir < 2; dir++) {
        if (dir == 0 ? !s->sismo_x : !s->sismo_y) continue;
        BOOL alguno = FALSO;
        for (uint32_t i = 0; i < n; i++) {
            const datsismo_planta_t *p = obraGen_sismo_planta(s_datos->obraGen, i);
            // A floor without a record counts as 0, so it neither raises the negative error nor
            // satisfies the need for a positive value.
            const double c = p == NULL ? 0.0 : dir == 0 ? p->coef_x : p->coef_y;
            if (c < 0.0) {
                di_DlogError("%s", 0, texto_grupo(2));
                return 0;
            }
            if (c > 0.0) alguno = CIERTO;
        }
        // Each active direction needs at least one positive floor: 0, 0 and 0.1 pass, three zeros
        // are refused.
        if (!alguno) {
            di_DlogError("%s", 0, texto_grupo(3));
            return 0;
        }
    }
    return 1;
}

/* ---------------------------------------------------------------- the run */

int16_t dgsiscef_dialogo(const obraGen *obraGen, datosCalc_t *datosCalc, const char *path_listado_a_fichero)
{
    ASERTO_PUNTERO(obraGen);
    datsismo_t *sismo = obraGen != NULL ? obraGen_sismo(obraGen) : NULL;
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL) return 0;
    ASERTO_TEXTO(sismo->sismo == SIS_COEF_PL, "datosSismoCoef.sismo->sismo == SIS_COEF_PL");
    const uint32_t numPlantas = obraGen_num_plantas(obraGen);
    // This exit comes before the snapshots and the text group are made, so it has nothing to
    // release.
    if (numPlantas == 0) {
        const char *t = msg_texto(ENTPIL2_CATALOGO, 1247);
        di_DlogInfo("%s", t != NULL ? t : "");
        return 0;
    }
    array_t *antPlantas = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t i = 0; i < numPlantas; i++) {
        const datsismo_planta_t *p = obraGen_sismo_planta(obraGen, i);
        // A missing floor still adds a NULL, which keeps position i in the array equal to floor i
        // for the restore.
        arr_AnyadirPuntero(antPlantas, p != NULL ? datsismo_duplica_planta(p) : NULL);
    }
    // Both snapshots are taken before dgsiscef_depura, so cancelling also undoes its repairs.
    datsismo_t *antSismo = datsismo_duplica(sismo);
    dgsiscef_depura(obraGen);
    datosSismoCoef_t datos = {obraGen, datosCalc, path_listado_a_fichero, sismo, &sismo->sismo_coef};
    msg_inic_textos(ENTPIL2_CATALOGO, (uint16_t)(sizeof s_textos / sizeof s_textos[0]), s_textos);
    // Starting at 0 makes a dialog that fails to load follow the same restore path as a cancelled
    // one.
    int16_t r = 0;
    qdlog dlg = res_LeeDialogo(ENTPIL2_RECURSOS, DGSISCEF_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg != NULL) {
        s_datos = &datos;
        dlg_SetDatosExtraDlog(dlg, &datos);
        dlg_SetTitulo(dlg, texto_grupo(0));
        for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, item);
        dlg_MarcaItem(dlg_GetItem(dlg, IT_X), sismo->sismo_x);
        dlg_MarcaItem(dlg_GetItem(dlg, IT_Y), sismo->sismo_y);
        h_MarcoUserItem(dlg_GetItem(dlg, IT_MARCO), 1, 2);
        if (!(sismo->coef_permanencia_sobrecarga >= 0.0 && sismo->coef_permanencia_sobrecarga <= 1.0))
            sismo->coef_permanencia_sobrecarga = 0.0;
        h_SetValorItem(dlg, dlg_GetItem(dlg, IT_SOBRECARGA), sismo->coef_permanencia_sobrecarga, 2);
        for (int16_t id = IT_LISTA_X; id <= IT_LISTA_XY; id++) {
            qitem l = dlg_GetItem(dlg, id);
            // Every list gets the callbacks and all the floors, even the hidden ones, so
            // muestra_lista only has to switch visibility later.
            li_DefineLineas(l, (int16_t)numPlantas, celda, cambia_celda);
            l->color = 1;
        }
        rssismo_texto_efectos(dlg, dlg_GetItem(dlg, IT_EFECTOS), sismo);
        muestra_lista(dlg);
        r = dlg_EjecutaDlogFunc(dlg, dgsiscef_comprueba_fin);
        dlg_SetDatosExtraDlog(dlg, NULL);
        dlg_LiberaDlog(dlg);
        s_datos = NULL;
    }
    if (r == 0) {
        datsismo_copia(sismo, antSismo);
        for (uint32_t i = 0; i < numPlantas; i++) {
            datsismo_planta_t *p = obraGen_sismo_planta(obraGen, i);
            const datsismo_planta_t *a = (const datsismo_planta_t *)arr_GetPuntero(antPlantas, i);
            if (p != NULL && a != NULL) datsismo_copia_planta(p, a);
        }
    }
    // The snapshots are freed after an accepted dialog as well as after a restored one.
    arr_DestruirPunteros(antPlantas, datsismo_destructor_planta);
    datsismo_libera(&antSismo);
    msg_fin_textos();
    return r;
}
