// F = x2x1~x0+~x2x0+x1x0
// Structure: Multiplexer and Demultiplexer
// Written by velkarn 1.0.0

module dmux4(input s1, input s0, input en, output y0_n, output y1_n, output y2_n, output y3_n);
  // Active low: output k is 0 while enabled with k on the select inputs.
  assign y0_n = ~(en & ({s1, s0} == 2'd0));
  assign y1_n = ~(en & ({s1, s0} == 2'd1));
  assign y2_n = ~(en & ({s1, s0} == 2'd2));
  assign y3_n = ~(en & ({s1, s0} == 2'd3));
endmodule

module nand1(input a0, output y);
  assign y = ~(a0);
endmodule

module inv(input a, output y);
  assign y = ~a;
endmodule

module mux2(input d0, input d1, input s0, output y);
  wire [1:0] d = {d1, d0};
  assign y = d[{s0}];
endmodule

module circuit(input x2, input x1, input x0, output F);
  wire dmux_y0_n;
  wire dmux_y1_n;
  wire dmux_y2_n;
  wire dmux_y3_n;
  wire group1_out;
  wire group2_gate;
  wire group2_out;
  wire mux_out;
  dmux4 dmux(.s1(x2), .s0(x1), .en(1'b1), .y0_n(dmux_y0_n), .y1_n(dmux_y1_n), .y2_n(dmux_y2_n), .y3_n(dmux_y3_n));
  nand1 group1(.a0(dmux_y3_n), .y(group1_out));
  nand1 group2(.a0(dmux_y2_n), .y(group2_gate));
  inv inv_group2(.a(group2_gate), .y(group2_out));
  mux2 mux(.d0(group1_out), .d1(group2_out), .s0(x0), .y(mux_out));
  assign F = mux_out;
endmodule
