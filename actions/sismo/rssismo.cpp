// rssismo.cpp - snapshot and restore of the seismic records, the
// second-order effects button and the detailing level's help (see rssismo.h).
#define MODULO_FUENTE "rssismo (SISMO)"
#include "rssismo.h"

#include "dgefcsgn.h"

#include "dlginfo.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"

#define NO_DISPONIBLE "Opci\xA2n no disponible en esta versi\xA2n"

static rssismo_dlg_efectos_t s_dialogo_efectos = dgefcsgn_dialogo;

void rssismo_pon_dialogo_efectos(rssismo_dlg_efectos_t dialogo) { s_dialogo_efectos = dialogo; }
rssismo_dlg_efectos_t rssismo_dialogo_efectos(void) { return s_dialogo_efectos; }

// The caller owns the array and its duplicates. Element i belongs to group i, the pairing
// rssismo_restaura relies on when it walks both by the same index. A null obraGen or a job without
// groups gives an empty array, not NULL.
array_t *rssismo_copia_grupos(const obraGen *obraGen)
{
    ASERTO_PUNTERO(obraGen);
    array_t *copia = arr_Crear(0, elem_PUNTERO, 0);
    const uint32_t n = obraGen != NULL ? obraGen_num_grupos(obraGen) : 0;
    for (uint32_t i = 0; i < n; i++) {
        const datsismo_grupo_t *g = obraGen_sismo_grupo(obraGen, i);
        ASERTO_PUNTERO(g);
        // A group without a record still adds a NULL element, so the later duplicates keep their
        // group's index; the restore skips such elements.
        arr_AnyadirPuntero(copia, g != NULL ? datsismo_duplica_grupo(g) : NULL);
    }
    return copia;
}

// Decides whether a restore needs the group snapshot: true for exactly these three codes.
static BOOL con_grupos(int32_t codigo)
{
    return codigo == SIS_NTE || codigo == SIS_ESTAT_RSA || codigo == SIS_DINAM_RSA;
}

void rssismo_restaura(const obraGen *obraGen, const datsismo_t *antSismo, const array_t *antSismoGrupos)
{
    ASERTO_PUNTERO(obraGen);
    ASERTO_PUNTERO(antSismo);
    if (obraGen == NULL || antSismo == NULL) return;
    datsismo_t *sismo = obraGen_sismo(obraGen);
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL) return;
    datsismo_copia(sismo, antSismo);
    // The record is copied first because this test must see the restored code, not the one the
    // dialog may have left in the record.
    if (!con_grupos(sismo->sismo)) {
        ASERTO(antSismoGrupos == NULL);
        return;
    }
    ASERTO_PUNTERO(antSismoGrupos);
    if (antSismoGrupos == NULL) return;
    const uint32_t numGrupos = obraGen_num_grupos(obraGen);
    ASERTO(numGrupos == arr_GetNumElementos(antSismoGrupos));
    // With a different number of groups the indices no longer pair up, so no group is written; the
    // record itself has already been restored by then.
    if (numGrupos != arr_GetNumElementos(antSismoGrupos)) return;
    for (uint32_t i = 0; i < numGrupos; i++) {
        datsismo_grupo_t *g = obraGen_sismo_grupo(obraGen, i);
        const datsismo_grupo_t *ant = (const datsismo_grupo_t *)arr_GetPuntero(antSismoGrupos, i);
        if (g != NULL && ant != NULL) datsismo_copia_grupo(g, ant);
    }
}

void rssismo_texto_efectos(qdlog dlg, qitem boton, const datsismo_t *sismo)
{
    ASERTO_PUNTERO(sismo);
    if (boton == NULL || sismo == NULL) return;
    const BOOL con = sismo->con_factor_desplazamientos != FALSO;
    const char *t = msg_texto(ENTPIL2_CATALOGO, con ? 841 : 840);
    dlg_SetTextoItem(dlg, boton, t != NULL ? t : "");
    boton->color = (BYTE)(con ? 3 : 1);
}

void rssismo_efectos_segundo_orden(qdlog dlg, qitem boton, const obraGen *obraGen, datosCalc_t *datosCalc,
                                   const char *path_listado_a_fichero, datsismo_t *sismo)
{
    ASERTO_PUNTERO(obraGen);
    ASERTO_PUNTERO(datosCalc);
    ASERTO_PUNTERO(path_listado_a_fichero);
    ASERTO_PUNTERO(sismo);
    if (obraGen == NULL || sismo == NULL) return;
    if (s_dialogo_efectos == NULL) {
        di_DlogInfo("%s", NO_DISPONIBLE);
        return;
    }
    // A job without a norma_hormigon function passes 0 as its concrete code.
    const int32_t norma = obraGen->norma_hormigon != NULL ? obraGen->norma_hormigon(obraGen) : 0;
    // The last two arguments point into the same record passed as sismo, so an accepted edit is
    // already in place when the button is refreshed. The result can be ignored: after a cancel the
    // refresh just sets the same caption and colour again.
    s_dialogo_efectos(datosCalc, sismo, norma, path_listado_a_fichero, &sismo->con_factor_desplazamientos,
                      &sismo->factor_desplazamientos);
    rssismo_texto_efectos(dlg, boton, sismo);
    if (dlg != NULL && boton != NULL) dlg_RedibujaItem(dlg, boton);
}

void rssismo_ayuda(void)
{
    array_t *lineas = arr_Crear(0, elem_CADENA, 0);
    const char *t117 = msg_texto(SISMO_CATALOGO, 117);
    // A text absent from the catalog becomes an empty string, so neither the array nor the box is
    // handed NULL.
    arr_AnyadirCADENA(lineas, t117 != NULL ? t117 : "");
    const char *t116 = msg_texto(SISMO_CATALOGO, 116);
    di_DlogInfoImprimible(t116 != NULL ? t116 : "", NULL, lineas, "%s");
    arr_Destruir(lineas);
}
