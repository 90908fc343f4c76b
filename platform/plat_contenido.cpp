// plat_contenido.cpp - scrolling a window's content (the system's ScrollWindow).
//
// The rectangle is copied through a temporary image, so that the source
// and destination may overlap in either direction.
#include "plat_contenido.h"

#include "plat_dibujo.h"

BOOL plat_ventana_desplaza_contenido(plat_hwnd_t hwnd, int32_t dx, int32_t dy, const plat_rect_t *rect,
                                     const plat_rect_t *clip, plat_region_t *descubierto)
{
    if (descubierto != NULL) plat_region_vacia(descubierto);
    if (!plat_ventana_valida(hwnd)) return FALSO;
    plat_rect_t cli;
    plat_ventana_rect_cliente(hwnd, &cli);
    plat_rect_t r = rect != NULL ? plat_rect_interseccion(rect, &cli) : cli;
    plat_rect_t c = clip != NULL ? plat_rect_interseccion(clip, &r) : r;
    int32_t w = r.der - r.izq, h = r.abj - r.arr;
    if (w <= 0 || h <= 0 || (dx == 0 && dy == 0)) return CIERTO;

    // the update region pending inside the rectangle moves with the pixels
    plat_region_t *pendiente = plat_region_crea();
    BOOL habia = plat_ventana_region_actualizacion(hwnd, pendiente);
    if (habia) {
        plat_region_interseca_rect(pendiente, &r);
        plat_region_desplaza(pendiente, dx, dy);
        plat_region_interseca_rect(pendiente, &c);
    }

    plat_dc_t *dc = plat_ventana_dc(hwnd);
    if (dc != NULL) {
        plat_imagen_t *tmp = plat_imagen_crea_compatible(dc, w, h);
        plat_dc_t *dt = tmp != NULL ? plat_dc_crea(tmp) : NULL;
        if (dt != NULL) {
            plat_dc_clip_rect(dc, NULL);
            plat_dc_copia(dt, 0, 0, w, h, dc, r.izq, r.arr, PLAT_ROP_SRCCOPY);
            plat_dc_clip_rect(dc, &c);
            plat_dc_copia(dc, r.izq + dx, r.arr + dy, w, h, dt, 0, 0, PLAT_ROP_SRCCOPY);
            plat_dc_clip_rect(dc, NULL);
            plat_dc_libera(dt);
        }
        if (tmp != NULL) plat_imagen_libera(tmp);
        plat_ventana_libera_dc(hwnd, dc);
    }

    // uncovered: the clip less the moved rectangle
    plat_region_t *nuevo = plat_region_crea_rect(&c);
    plat_rect_t movido = {r.izq + dx, r.arr + dy, r.der + dx, r.abj + dy};
    plat_region_resta_rect(nuevo, &movido);
    if (descubierto != NULL) plat_region_asigna(descubierto, nuevo);
    plat_region_une(nuevo, pendiente);
    if (plat_region_num_rects(nuevo) > 0) plat_ventana_invalida_region(hwnd, nuevo, FALSO);
    plat_region_libera(nuevo);
    plat_region_libera(pendiente);
    return CIERTO;
}
