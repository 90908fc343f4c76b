// munidos.cpp - walls joined through wall beams.
#define MODULO_FUENTE "munidos (ceGEN)"

#include "munidos.h"

#include "apoyo.h"
#include "contmur.h"
#include "intm.h"
#include "murobra.h"
#include "obra.h"
#include "planta.h"
#include "plantesp.h"
#include "trozovig.h"
#include "veassert.h"
#include "viga.h"
#include "vigageo.h"
#include "vigmuro.h"

#define MUN_TEXTO_MURO 256

static BOOL esta(array_t *muros, const muro_t *m)
{
    // Linear search by pointer; a null array counts as empty, so nothing is found in it.
    for (uint32_t i = 0; muros != NULL && i < arr_GetNumElementos(muros); i++)
        if (arr_GetPuntero(muros, i) == m) return CIERTO;
    return FALSO;
}

void mun_anade_muros_apoyo(apoyo_t *ap, muro_t *muro, planta_uni_t *pl, obra_t *obra, array_t *muros)
{
    ASERTO(ap && pl && muros);
    if (ap == NULL || pl == NULL || muros == NULL) return;
    lista_t *vigas = ap_vigas_del_apoyo(ap, pl_vigas(pl));
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas)) {
        const viga_t *vi = (const viga_t *)l_dato(n);
        // Only beams of this type are followed back to a job wall through their wall number; other
        // beams at the support are passed over.
        if (vi_tipo(vi) != VMURO_OBRA) continue;
        muro_t *otro = mur_busca_muro(vi_id_muro(vi), obra_muros(obra));
        // The membership test lets mun_muros_unidos call this for many supports and floors with
        // the same array and still get each wall once.
        if (otro != NULL && otro != muro && !esta(muros, otro)) arr_AnyadirPuntero(muros, otro);
    }
    // Only the list goes; the beams in it still belong to the floor.
    if (vigas != NULL) l_destruir(vigas);
}

array_t *mun_muros_unidos(muro_t *muro, obra_t *obra)
{
    array_t *muros = arr_Crear(0, elem_PUNTERO, 0);
    ASERTO_PUNTERO(muro);
    if (muro == NULL) return muros;
    uint16_t gpi = 0, gpf = 0;
    mur_grupos_y_plantas(muro, obra, &gpi, &gpf, NULL, NULL);
    for (uint16_t g = gpi; g <= gpf; g++) {
        planta_uni_t *pl = ple_grupo_numero_bas(g);
        if (pl == NULL) continue;
        lista_t *vigas = vi_vigas_de_muro(mur_id(muro), pl_vigas(pl));
        for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas)) {
            const viga_t *vi = (const viga_t *)l_dato(n);
            for (uint16_t i = 0; vi->trozos_viga != NULL && i < vi->num_trozos_viga; i++) {
                trozo_viga_t *t = vi->trozos_viga[i];
                if (t == NULL) continue;
                // The origin support is taken for the first span only and the far support for each
                // one, so a beam of three spans is examined at four supports.
                if (i == 0 && t->apOrg != NULL) mun_anade_muros_apoyo(t->apOrg, muro, pl, obra, muros);
                if (t->apExt != NULL) mun_anade_muros_apoyo(t->apExt, muro, pl, obra, muros);
            }
        }
        if (vigas != NULL) l_destruir(vigas);
        // In the one-group mode the floor is released once its beams have been walked. The result
        // stays valid because it holds walls of the job, not beams of this floor.
        if (ple_modo() == PLANTESP_PERMITIR_SOLO_UN_GRUPO) pl_borra(pl);   // read for this walk
    }
    return muros;
}

array_t *mun_muros_desplazados(array_t *muros, obra_t *obra)
{
    array_t *res = NULL;
    for (uint32_t i = 0; muros != NULL && i < arr_GetNumElementos(muros); i++) {
        muro_t *m = (muro_t *)arr_GetPuntero(muros, i);
        if (!intm_muro_desplazado(m, obra, NULL, NULL, CIERTO, NULL)) continue;
        // The array is created at the first displaced wall, which is why the result is NULL rather
        // than empty when there is none.
        if (res == NULL) res = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(res, m);
    }
    return res;
}

BOOL mun_avisa_muros_desplazados(array_t *muros, array_t *excluir, planta_uni_t *pl, obra_t *obra)
{
    BOOL alguno = FALSO;
    const uint16_t ngr = pl != NULL ? pl_nGrupo_planta(pl) : 0;
    for (uint32_t i = 0; muros != NULL && i < arr_GetNumElementos(muros); i++) {
        muro_t *m = (muro_t *)arr_GetPuntero(muros, i);
        if (excluir != NULL && esta(excluir, m)) continue;
        uint16_t gpi = 0, gpf = 0;
        mur_grupos(m, &gpi, &gpf);
        planta_uni_t *plm = pl;
        // For a wall in groups 2 to 4, a floor of group 1 is replaced by that of group 2 and one
        // of group 6 by that of group 4; a floor of group 3 is used as it is. Without a floor, the
        // wall's first group serves.
        if (pl == NULL || ngr < gpi) plm = ple_grupo_numero_bas(gpi);
        else if (ngr > gpf) plm = ple_grupo_numero_bas(gpf);
        char texto[MUN_TEXTO_MURO];
        contmur_texto_muro(m, plm, obra, sizeof texto, texto);
        // Only a floor obtained in this loop is released, never the caller's. The check below
        // needs just the text, already written into the local buffer.
        if (plm != pl && plm != NULL && ple_modo() == PLANTESP_PERMITIR_SOLO_UN_GRUPO) pl_borra(plm);
        // The loop does not stop at the first failure, so each displaced wall gets its own
        // message.
        if (intm_muro_desplazado(m, obra, NULL, NULL, CIERTO, texto)) alguno = CIERTO;
    }
    return alguno;
}
