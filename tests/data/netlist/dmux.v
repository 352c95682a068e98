// F = x2x1~x0+~x2x0+x1x0
// Structure: Demultiplexer
// Written by velkarn 1.0.0

module dmux8(input s2, input s1, input s0, input en, output y0_n, output y1_n, output y2_n, output y3_n, output y4_n, output y5_n, output y6_n, output y7_n);
  // Active low: output k is 0 while enabled with k on the select inputs.
  assign y0_n = ~(en & ({s2, s1, s0} == 3'd0));
  assign y1_n = ~(en & ({s2, s1, s0} == 3'd1));
  assign y2_n = ~(en & ({s2, s1, s0} == 3'd2));
  assign y3_n = ~(en & ({s2, s1, s0} == 3'd3));
  assign y4_n = ~(en & ({s2, s1, s0} == 3'd4));
  assign y5_n = ~(en & ({s2, s1, s0} == 3'd5));
  assign y6_n = ~(en & ({s2, s1, s0} == 3'd6));
  assign y7_n = ~(en & ({s2, s1, s0} == 3'd7));
endmodule

module nand4(input a0, input a1, input a2, input a3, output y);
  assign y = ~(a0 & a1 & a2 & a3);
endmodule

module circuit(input x2, input x1, input x0, output F);
  wire dmux_y0_n;
  wire dmux_y1_n;
  wire dmux_y2_n;
  wire dmux_y3_n;
  wire dmux_y4_n;
  wire dmux_y5_n;
  wire dmux_y6_n;
  wire dmux_y7_n;
  wire group0_out;
  dmux8 dmux(.s2(x2), .s1(x1), .s0(x0), .en(1'b1), .y0_n(dmux_y0_n), .y1_n(dmux_y1_n), .y2_n(dmux_y2_n), .y3_n(dmux_y3_n), .y4_n(dmux_y4_n), .y5_n(dmux_y5_n), .y6_n(dmux_y6_n), .y7_n(dmux_y7_n));
  nand4 group0(.a0(dmux_y1_n), .a1(dmux_y3_n), .a2(dmux_y6_n), .a3(dmux_y7_n), .y(group0_out));
  assign F = group0_out;
endmodule
